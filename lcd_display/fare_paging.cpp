/*
 * Tracks the current page and works out which ticket numbers stand on it. setLayout keeps the page
 * below the page count, which turn and shownNumbers rely on.
 */
#include "lcd_display/fare_paging.h"

#include <algorithm>

void FarePaging::setLayout(int count, int perPage)
{
    m_count = std::max(count, 0);
    m_perPage = std::max(perPage, 1);
    // Rounded up: 25 numbers at 12 a page make 3 pages. At least 1, so the modulo in turn does not
    // divide by zero.
    m_pageCount = std::max(1, (m_count + m_perPage - 1) / m_perPage);
    // A page beyond the new layout's last is never shown.
    if (m_page >= m_pageCount)
        m_page = 0;
}

void FarePaging::turn()
{
    m_page = (m_page + 1) % m_pageCount;
}

FarePaging::Range FarePaging::shownNumbers() const
{
    return numbersOnPage(m_page, m_count, m_perPage);
}

FarePaging::Range FarePaging::numbersOnPage(int page, int count, int perPage)
{
    // Page 1 at 12 a page starts at 13. A count of 0 gives 1..0, the empty range.
    const int first = page * perPage + 1;
    return {first, std::min(count, first + perPage - 1)};
}
