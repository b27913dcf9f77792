/*
 * Reads the same feed from a folder and from a zip while varying the library that unpacks zips, to
 * show that a folder does not depend on it. A feed read from the zip is compared with the folder's
 * by its number of patterns; otherwise the message must name the zip and the library's problem. A
 * last test checks that loading the library twice gives one shared object.
 */
#include "gtfs_test_feed.h"

#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_feed_files.h"
#include "gtfs/libzip_functions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

std::optional<GtfsFeed> readFeed(const QString &path, const char *zipLibrary, QString *error)
{
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(path, error, zipLibrary);
    return files ? GtfsFeed::read(*files, GtfsFeed::Fares::Read, error) : std::nullopt;
}

TEST(GtfsFeedFiles, AZipNeedsTheZipLibraryAndAFolderDoesNot)
{
    struct Case
    {
        const char *library;
        QString zipProblem; // empty when the zip reads
    };
    // The second name cannot be loaded at all; the third is a real library that loads but lacks
    // the zip functions, so it fails later, at the lookup of zip_open.
    const Case cases[] = {
        {LibzipFunctions::installedLibrary, {}},
        {"libzip-absent.so.4", u"the zip library libzip-absent.so.4 is missing (install libzip4)"_s},
        {"libz.so.1", u"the zip library libz.so.1 has no zip_open (install libzip4)"_s},
    };
    const GtfsTestFeed testFeed = GtfsTestFeed::city();
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"feed"_s);
    const QString zip = dir.filePath(u"feed.zip"_s);
    ASSERT_TRUE(testFeed.writeFolder(folder));
    ASSERT_TRUE(testFeed.writeZip(zip));
    for (const Case &row : cases) {
        SCOPED_TRACE(row.library);
        QString error;
        const std::optional<GtfsFeed> fromFolder = readFeed(folder, row.library, &error);
        ASSERT_TRUE(fromFolder) << error.toStdString();
        const std::optional<GtfsFeed> fromZip = readFeed(zip, row.library, &error);
        if (row.zipProblem.isEmpty()) {
            ASSERT_TRUE(fromZip) << error.toStdString();
            EXPECT_EQ(fromZip->patterns().size(), fromFolder->patterns().size());
        } else {
            EXPECT_FALSE(fromZip);
            EXPECT_EQ(error, u"cannot read " + zip + u": " + row.zipProblem);
        }
    }
}

TEST(GtfsFeedFiles, TheInstalledZipLibraryIsLoadedOnce)
{
    const std::shared_ptr<const LibzipFunctions> first
        = LibzipFunctions::load(LibzipFunctions::installedLibrary);
    EXPECT_EQ(first->problem(), QString());
    // Pointers are compared, not contents, and the first is still held during the second load.
    EXPECT_EQ(LibzipFunctions::load(LibzipFunctions::installedLibrary), first);
}

} // namespace
