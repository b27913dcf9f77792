/*
 * Encodes the data with zint into an RGB buffer and copies that into a QImage. The symbol is owned
 * by a unique_ptr, so each early return frees it too. Every failure ends in a null image.
 */
#include "resource_library/barcode_picture.h"

#include <zint.h>

#include <memory>

namespace {

int zintSymbology(TicketItem::Symbology symbology)
{
    switch (symbology) {
    case TicketItem::Symbology::Codabar: return BARCODE_CODABAR;
    case TicketItem::Symbology::Code39: return BARCODE_CODE39;
    case TicketItem::Symbology::Interleaved2of5: return BARCODE_C25INTER;
    }
    return BARCODE_CODABAR;
}

struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

QImage barcodePicture(TicketItem::Symbology symbology, const QByteArray &data)
{
    // Must come before the encoding: zint takes a length of 0 to mean zero-terminated text.
    if (data.isEmpty())
        return {};
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return {};
    symbol->symbology = zintSymbology(symbology);
    symbol->show_hrt = 0;
    symbol->height = 1.0F;
    symbol->scale = 0.5F;  // one pixel per module
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    // Codes below ZINT_ERROR are warnings, and their picture is still used.
    if (ZBarcode_Encode_and_Buffer(symbol.get(), bytes, static_cast<int>(data.size()), 0) >= ZINT_ERROR
        || !symbol->bitmap || symbol->bitmap_width <= 0 || symbol->bitmap_height <= 0)
        return {};
    // The buffer belongs to the symbol, so the picture is copied out before it goes.
    QImage picture(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB32);
    // Three bytes per pixel, rows following each other without padding, so one pointer runs
    // through the whole picture.
    const unsigned char *pixel = symbol->bitmap;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, pixel += 3)
            picture.setPixel(x, y, qRgb(pixel[0], pixel[1], pixel[2]));
    }
    return picture;
}
