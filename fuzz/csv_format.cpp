#include "text/csv_format.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A row the reader gave, written out and read again, gives the same fields.
void checkRoundTrip(const Csv::Row &row, Csv::BlanksAroundQuotes blanks)
{
    if (row.fields.size() == 1 && row.fields.first().isEmpty())
        return; // written as an empty line, which the reader skips
    const Csv::Parsed again = Csv::parse(Csv::formatRow(row.fields), blanks);
    if (!again.error.isEmpty() || again.rows.size() != 1 || again.rows.front().fields != row.fields)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                           static_cast<qsizetype>(size));
    for (const Csv::BlanksAroundQuotes blanks :
         {Csv::BlanksAroundQuotes::Refused, Csv::BlanksAroundQuotes::Ignored}) {
        const Csv::Parsed parsed = Csv::parse(text, blanks);
        if (!parsed.error.isEmpty())
            continue;
        for (const Csv::Row &row : parsed.rows)
            checkRoundTrip(row, blanks);
    }
    return 0;
}
