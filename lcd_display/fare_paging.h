#pragma once

// Which page of the fare screen is up: the pages turn every page time, back to the first after
// the last, and a new stop starts again at the first.
class FarePaging
{
public:
    struct Range
    {
        int first = 0; // ticket numbers first..last, 1-based; empty when last < first
        int last = -1;
        friend bool operator==(const Range &, const Range &) = default;
    };

    void setLayout(int count, int perPage);
    // Back to the first page.
    void restart() { m_page = 0; }
    // The next page, or the first after the last.
    void turn();

    int page() const { return m_page; } // 0-based
    int pageCount() const { return m_pageCount; }
    Range shownNumbers() const;
    static Range numbersOnPage(int page, int count, int perPage);

private:
    int m_count = 0;
    int m_perPage = 1;
    int m_pageCount = 1;
    int m_page = 0;
};
