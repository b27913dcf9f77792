// Build-time converter: turns the JIS-encoded Shinonome 16-dot BDF files into one Unicode BDF
// font per face, under a family name of our own, with the half-width glyphs merged in.
//
// dot_font_converter [--without-kanji] FAMILY WEIGHT JIS.bdf ROMAN.bdf KANA.bdf OUT.bdf
//   JIS: JIS X 0208 (shnmk16*), ROMAN: ISO 8859-1 (shnm8x16a*), KANA: JIS X 0201 (shnm8x16r*).
//   --without-kanji leaves the kanji out, for the face behind this one to draw: the 16-dot
//   mincho took most of its kanji over from the gothic unchanged.

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Glyph
{
    long encoding = -1;
    std::vector<std::string> body; // SWIDTH .. the last bitmap row
};

std::vector<Glyph> readGlyphs(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Glyph> glyphs;
    std::optional<Glyph> current;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("STARTCHAR")) {
            current = Glyph{};
        } else if (!current) {
            continue;
        } else if (line.starts_with("ENCODING ")) {
            current->encoding = std::stol(line.substr(9));
        } else if (line == "ENDCHAR") {
            if (current->encoding >= 0)
                glyphs.push_back(std::move(*current));
            current.reset();
        } else {
            current->body.push_back(line);
        }
    }
    if (glyphs.empty())
        throw std::runtime_error(path + " holds no glyphs");
    return glyphs;
}

class EucJpDecoder
{
public:
    EucJpDecoder()
        : m_cd(iconv_open("UTF-32LE", "EUC-JP"))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv has no EUC-JP converter");
    }
    ~EucJpDecoder() { iconv_close(m_cd); }
    EucJpDecoder(const EucJpDecoder &) = delete;
    EucJpDecoder &operator=(const EucJpDecoder &) = delete;

    std::optional<char32_t> decodeJis(long jis)
    {
        char in[2] = {static_cast<char>((jis >> 8) | 0x80), static_cast<char>((jis & 0xFF) | 0x80)};
        unsigned char out[8] = {};
        char *inPtr = in;
        char *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = sizeof in;
        size_t outLeft = sizeof out;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)
            || outLeft != sizeof out - 4)
            return std::nullopt;
        return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }

private:
    iconv_t m_cd;
};

// Where code page 932 reads a JIS X 0208 character as another code point than EUC-JP does.
const std::map<long, char32_t> Cp932Aliases = {
    {0x2141, 0xFF5E}, {0x215D, 0xFF0D}, {0x2171, 0xFFE0},
    {0x2172, 0xFFE1}, {0x224C, 0xFFE2}, {0x2142, 0x2225},
};

// JIS X 0208 puts its kanji from row 16 on; the rows before hold kana, signs and letters.
constexpr long FirstKanji = 0x3021;

void addGlyph(std::map<char32_t, std::vector<std::string>> &font, char32_t codePoint,
              const Glyph &glyph)
{
    font.try_emplace(codePoint, glyph.body);
}

std::string hex(char32_t codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "u%04X", static_cast<unsigned>(codePoint));
    return text;
}

void writeFont(const std::string &path, const std::string &family, const std::string &weight,
               const std::map<char32_t, std::vector<std::string>> &font)
{
    const std::vector<std::string> properties = {
        "COPYRIGHT \"Public Domain\"",
        "FOUNDRY \"Unario\"",
        "FAMILY_NAME \"" + family + '"',
        "WEIGHT_NAME \"" + weight + '"',
        "SLANT \"R\"",
        "SETWIDTH_NAME \"Normal\"",
        "PIXEL_SIZE 16",
        "POINT_SIZE 150",
        "RESOLUTION_X 75",
        "RESOLUTION_Y 75",
        // Full- and half-width glyphs: each keeps its own advance.
        "SPACING \"P\"",
        "CHARSET_REGISTRY \"ISO10646\"",
        "CHARSET_ENCODING \"1\"",
        "FONT_ASCENT 14",
        "FONT_DESCENT 2",
    };
    std::ostringstream out;
    out << "STARTFONT 2.1\n"
        << "FONT -Unario-" << family << '-' << weight << "-R-Normal--16-150-75-75-P-120-ISO10646-1\n"
        << "SIZE 16 75 75\n"
        << "FONTBOUNDINGBOX 16 16 0 -2\n"
        << "STARTPROPERTIES " << properties.size() << '\n';
    for (const std::string &property : properties)
        out << property << '\n';
    out << "ENDPROPERTIES\n"
        << "CHARS " << font.size() << '\n';
    for (const auto &[codePoint, body] : font) {
        out << "STARTCHAR " << hex(codePoint) << "\nENCODING " << static_cast<unsigned long>(codePoint) << '\n';
        for (const std::string &line : body)
            out << line << '\n';
        out << "ENDCHAR\n";
    }
    out << "ENDFONT\n";
    std::ofstream file(path, std::ios::binary);
    file << out.str();
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool withoutKanji = argc > 1 && std::string(argv[1]) == "--without-kanji";
    if (withoutKanji) {
        --argc;
        ++argv;
    }
    if (argc != 7) {
        std::cerr << "usage: dot_font_converter [--without-kanji] FAMILY WEIGHT JIS.bdf ROMAN.bdf"
                     " KANA.bdf OUT.bdf\n";
        return 2;
    }
    try {
        std::map<char32_t, std::vector<std::string>> font;
        EucJpDecoder decoder;
        for (const Glyph &glyph : readGlyphs(argv[3])) {
            if (withoutKanji && glyph.encoding >= FirstKanji)
                continue;
            if (const std::optional<char32_t> codePoint = decoder.decodeJis(glyph.encoding))
                addGlyph(font, *codePoint, glyph);
            if (const auto alias = Cp932Aliases.find(glyph.encoding); alias != Cp932Aliases.end())
                addGlyph(font, alias->second, glyph);
        }
        // Only printable ASCII: the Latin-1 half would shadow full-width signs such as ×.
        for (const Glyph &glyph : readGlyphs(argv[4])) {
            if (glyph.encoding >= 0x20 && glyph.encoding <= 0x7E)
                addGlyph(font, static_cast<char32_t>(glyph.encoding), glyph);
        }
        for (const Glyph &glyph : readGlyphs(argv[5])) {
            if (glyph.encoding >= 0xA1 && glyph.encoding <= 0xDF)
                addGlyph(font, static_cast<char32_t>(0xFF61 + glyph.encoding - 0xA1), glyph);
        }
        writeFont(argv[6], argv[1], argv[2], font);
    } catch (const std::exception &error) {
        std::cerr << "dot_font_converter: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
