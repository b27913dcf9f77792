/*
 * Tests the settings command, which turns a settings file into JSON and back, and the cells
 * command, which applies such a file. sampleRecords() gives the values, sampleFile() encodes them
 * with SettingsFileCodec, and the tests write those bytes, patched where the codec would not
 * produce them, to a temporary folder and run the tool on them. The round trips ask for equal
 * bytes: what to-json prints, fed to from-json, has to give the same file. Where that cannot be
 * done, or the input is not valid, the tool must exit with 2.
 */
#include "fare_records.h"
#include "settings_file/settings_file_codec.h"
#include "support/tool_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Several values sit at the edges of their fields, such as 32767 for 16 bits and 2147483647 for
// 32, and some are negative, so a wrong width or sign shows up in the JSON or in the bytes.
SettingsRecords sampleRecords()
{
    SettingsRecords records;
    records.folderInfo.FareFolder = u"/data/運賃"_s;
    records.panelInfo.ShowSeiriNum = 1;
    records.panelInfo.SeiriNumColorOn2 = 0x0080C0FF;
    records.panelInfo.NumberingStyle = 3;
    records.panelInfo.PanelAuto = -1;
    records.digitInfo.InfoRouteOn = 1;
    records.chimeiInfo.ChimeiFontMode = -1;
    records.soundInfo.SoundPre3 = u"/s/チャイム.wav"_s;
    records.seirikenInfo.FixedDate = u"2026/12/19"_s;
    records.ctrlDataInfo = {1, 2000, 3000, 1, 0, -32768 * 15, 2147483647};
    // The lowest 32-bit number is written as a difference because 2147483648 alone does not fit an
    // int.
    records.formInfo = {-2147483647 - 1, 15};
    // Counts down from F0, so no two bytes are alike: the first are F0 EF EE and, with 68 bytes,
    // the last is AD. A shifted or swapped byte would show.
    for (qsizetype i = 0; i < records.customColors.size(); ++i)
        records.customColors[i] = static_cast<char>(0xF0 - i);
    records.digitCellCount = 60;
    // The first and the last of the 60 cells, where an index off by one would be seen.
    records.digitCellSettings.at(0) = {1, 2, 3};
    records.digitCellSettings.at(59) = {-1, 4, 32767};
    return records;
}

class SettingsCommand : public ::testing::Test
{
protected:
    // Replaces a file of that name and returns its path, so that a call can stand among the tool's
    // arguments.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray read(const QString &name)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray sampleFile() const
    {
        return SettingsFileCodec().encode(sampleRecords(), SettingsFileCodec::Unencodable::Refuse).bytes;
    }

    QTemporaryDir m_dir;
};

TEST_F(SettingsCommand, PrintsTheFileAsJsonAndMakesTheSameBytesFromIt)
{
    const QString in4 = write(u"a.in4"_s, sampleFile());
    const ToolRun shown = runUnarioTool({u"settings"_s, u"to-json"_s, in4});
    ASSERT_EQ(shown.exitCode, 0) << shown.standardError.toStdString();
    // QJsonObject sorts its keys, so the order of the items has to be tested on the printed text;
    // there FormInfo must precede CustomColors, the reverse of sorted order.
    const QJsonObject json = QJsonDocument::fromJson(shown.standardOutput).object();
    EXPECT_EQ(json.keys().size(), 11);
    EXPECT_EQ(json[u"FolderInfo"][u"FareFolder"].toString(), u"/data/運賃"_s);
    EXPECT_EQ(json[u"FolderInfo"].toObject().size(), 2);
    EXPECT_EQ(json[u"PanelInfo"].toObject().size(), 17);
    EXPECT_EQ(json[u"PanelInfo"][u"SeiriNumColorOn2"].toInteger(), 0x0080C0FF);
    EXPECT_EQ(json[u"PanelInfo"][u"PanelAuto"].toInteger(), -1);
    EXPECT_EQ(json[u"DigitInfo"].toObject().size(), 13);
    EXPECT_EQ(json[u"ChimeiInfo"][u"ChimeiFontMode"].toInteger(), -1);
    EXPECT_EQ(json[u"SoundInfo"].toObject().size(), 19);
    EXPECT_EQ(json[u"SeirikenInfo"][u"FixedDate"].toString(), u"2026/12/19"_s);
    EXPECT_EQ(json[u"CtrlDataInfo"][u"PanelTop"].toInteger(), 2147483647);
    EXPECT_EQ(json[u"FormInfo"][u"FormLeft"].toInteger(), -2147483647LL - 1);
    const QString colors = json[u"CustomColors"].toString();
    EXPECT_EQ(colors.size(), 136);
    EXPECT_TRUE(colors.startsWith(u"f0efee"));
    EXPECT_EQ(colors, colors.toLower());
    EXPECT_EQ(json[u"DigitCellCount"].toInteger(), 60);
    const QJsonArray cells = json[u"DigitCellSettings"].toArray();
    ASSERT_EQ(cells.size(), 60);
    EXPECT_EQ(cells.at(59).toObject(),
              (QJsonObject{{u"Shift"_s, -1}, {u"ZeroMode"_s, 4}, {u"FillZero"_s, 32767}}));
    // The items in the file's order.
    EXPECT_LT(shown.standardOutput.indexOf("\"FormInfo\""), shown.standardOutput.indexOf("\"CustomColors\""));

    // The printed text goes in as it is, not through QJsonDocument again, so the two commands are
    // tested against each other.
    const QString jsonPath = write(u"a.json"_s, shown.standardOutput);
    const ToolRun made = runUnarioTool({u"settings"_s, u"from-json"_s, jsonPath, u"-o"_s,
                                        m_dir.filePath(u"b.in4"_s)});
    ASSERT_EQ(made.exitCode, 0) << made.standardError.toStdString();
    EXPECT_EQ(read(u"b.in4"_s), sampleFile());
}

// A string of the file is counted, so it may hold any byte, NULs too (a fixed-length string
// is padded with them); to-json and from-json give back each one.
TEST_F(SettingsCommand, GivesBackEveryByteOfTheStringsThroughJson)
{
    struct Case
    {
        const char *name;
        std::function<QString &(SettingsRecords &)> field;
        QByteArray stored;
    };
    const auto fareFolder = [](SettingsRecords &r) -> QString & { return r.folderInfo.FareFolder; };
    const auto soundPre3 = [](SettingsRecords &r) -> QString & { return r.soundInfo.SoundPre3; };
    const auto fixedDate = [](SettingsRecords &r) -> QString & { return r.seirikenInfo.FixedDate; };
    const Case cases[] = {
        {"a NUL alone", fareFolder, QByteArray(1, '\0')},
        {"a NUL inside", fareFolder, QByteArray("/data\0/x", 8)},
        {"NULs after the text", fixedDate, QByteArray("2026/12/19\0\0\0\0\0\0", 16)},
        {"the longest string, all NULs", soundPre3, QByteArray(65535, '\0')},
        {"control bytes", soundPre3, QByteArray("\x01\x08\x09\x0a\x0d\x1b\x1f\x7f")},
        {"quote, backslash, slash", fareFolder, QByteArray("\"\\/\\u0000")},
        {"a second byte that is a backslash", fareFolder, QByteArray("\x95\x5c\x83\x5c")},
        {"half-width katakana at both ends", soundPre3, QByteArray("\xa1\xdf")},
        {"a NUL after a lead byte's pair", soundPre3, QByteArray("\x88\x9f\0\x81\x40", 5)},
    };
    for (const Case &c : cases) {
        SettingsRecords records = sampleRecords();
        // A marker holds the place of the string, so that raw bytes can be put in without passing
        // through the encoder. It is 7 ASCII characters, stored as the count 07 00 and then the
        // text, 9 bytes in all.
        c.field(records) = u"@FIELD@"_s;
        QByteArray bytes = SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
        const qsizetype at = bytes.indexOf(QByteArray("\x07\x00@FIELD@", 9));
        ASSERT_GE(at, 0) << c.name;
        // The count is 16 bits, low byte first: 16 bytes give 10 00, and the longest string,
        // 65535, gives FF FF. It must change with the string, or what follows would be read from
        // the wrong place.
        const auto count = static_cast<quint16>(c.stored.size());
        const QByteArray counted = QByteArray(1, char(count & 0xFF)) + char(count >> 8) + c.stored;
        bytes.replace(at, 9, counted);

        const ToolRun shown = runUnarioTool({u"settings"_s, u"to-json"_s, write(u"a.in4"_s, bytes)});
        ASSERT_EQ(shown.exitCode, 0) << c.name << ": " << shown.standardError.toStdString();
        const QString jsonPath = write(u"a.json"_s, shown.standardOutput);
        const ToolRun made =
            runUnarioTool({u"settings"_s, u"from-json"_s, jsonPath, u"-o"_s, m_dir.filePath(u"b.in4"_s)});
        ASSERT_EQ(made.exitCode, 0) << c.name << ": " << made.standardError.toStdString();
        EXPECT_EQ(read(u"b.in4"_s), bytes) << c.name;
    }
}

TEST_F(SettingsCommand, RefusesAShortFileOrOneWithBytesAfterTheLayout)
{
    for (const QByteArray &bytes : {sampleFile().first(600), QByteArray(sampleFile() + "x"), QByteArray()}) {
        const ToolRun run = runUnarioTool({u"settings"_s, u"to-json"_s, write(u"s.in4"_s, bytes)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.standardError.startsWith("error: ")) << run.standardError.toStdString();
        EXPECT_TRUE(run.standardOutput.isEmpty());
    }
}

// 僴 is both ED 60 (NEC's rows of IBM kanji) and FA 7C (IBM's own); only the latter is written.
TEST_F(SettingsCommand, RefusesAFileWhoseCharacterWouldBeWrittenBackWithOtherBytes)
{
    SettingsRecords records = sampleRecords();
    records.soundInfo.SoundPre3 = u"/s/僴.wav"_s;
    QByteArray bytes = SettingsFileCodec().encode(records, SettingsFileCodec::Unencodable::Refuse).bytes;
    const qsizetype at = bytes.indexOf("/s/\xFA\x7C.wav");
    ASSERT_GE(at, 0);
    // The codec writes FA 7C, so the other pair has to be patched in. Skipping the 3 bytes of /s/
    // puts it over the character, and the length stays the same, so the count before the string
    // still holds.
    bytes.replace(at + 3, 2, "\xED\x60");
    const ToolRun run = runUnarioTool({u"settings"_s, u"to-json"_s, write(u"n.in4"_s, bytes)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.standardError.contains("SoundInfo.SoundPre3 has '僴' (U+50F4) as ED 60, which is written as FA 7C"))
        << run.standardError.toStdString();
    EXPECT_TRUE(run.standardOutput.isEmpty());
}

TEST_F(SettingsCommand, FromJsonRequiresEveryKeyAndValuesThatFitTheirFields)
{
    const ToolRun shown = runUnarioTool({u"settings"_s, u"to-json"_s, write(u"a.in4"_s, sampleFile())});
    // The valid JSON comes from the tool itself; each case spoils one thing in a copy of it, which
    // ties the refusal to that one change.
    const QJsonObject good = QJsonDocument::fromJson(shown.standardOutput).object();
    struct Case
    {
        const char *name;
        std::function<void(QJsonObject &)> spoil;
        const char *message;
        // Then on the text: what a JSON object cannot hold, such as a key given twice.
        std::function<void(QByteArray &)> spoilText = [](QByteArray &) {};
    };
    // Relies on the text of toJson(), which puts a space after the colon, and fails the test if
    // the text is not found. Only the first match is changed: for Shift that is in cell 0, hence
    // DigitCellSettings[0] in the message, and for the brace it is the outermost object.
    const auto replaceFirst = [](const char *what, const char *with) {
        return [=](QByteArray &text) {
            const qsizetype at = text.indexOf(what);
            ASSERT_GE(at, 0) << what;
            text.replace(at, qstrlen(what), with);
        };
    };
    const auto unchanged = [](QJsonObject &) {};
    const auto setField = [](QJsonObject &json, const QString &item, const QString &field,
                             const QJsonValue &value) {
        // json[item] gives a copy of the record here, so the change counts only once it is stored
        // back.
        QJsonObject record = json[item].toObject();
        if (value.isUndefined())
            record.remove(field);
        else
            record[field] = value;
        json[item] = record;
    };
    const Case cases[] = {
        {"missing item", [](QJsonObject &j) { j.remove(u"FormInfo"_s); }, "FormInfo is missing"},
        {"unknown item", [](QJsonObject &j) { j[u"Extra"_s] = 1; }, "Extra is no item"},
        {"missing field", [&](QJsonObject &j) { setField(j, u"DigitInfo"_s, u"InfoColumn"_s, QJsonValue::Undefined); },
         "DigitInfo.InfoColumn is missing"},
        {"16-bit too large", [&](QJsonObject &j) { setField(j, u"PanelInfo"_s, u"NumberingStyle"_s, 32768); },
         "PanelInfo.NumberingStyle must be a whole number from -32768 to 32767"},
        {"32-bit too small", [&](QJsonObject &j) { setField(j, u"FormInfo"_s, u"FormTop"_s, -2147483649.0); },
         "FormInfo.FormTop must be a whole number from -2147483648 to 2147483647"},
        {"not whole", [&](QJsonObject &j) { setField(j, u"ChimeiInfo"_s, u"ChimeiFontBold"_s, 0.5); },
         "ChimeiInfo.ChimeiFontBold must be a whole number"},
        {"number for a string", [&](QJsonObject &j) { setField(j, u"FolderInfo"_s, u"FareFolder"_s, 1); },
         "FolderInfo.FareFolder must be a string"},
        {"not code page 932", [&](QJsonObject &j) { setField(j, u"SoundInfo"_s, u"SoundPre"_s, u"café"_s); },
         "SoundPre: code page 932 has no"},
        {"field given twice", unchanged, "FolderInfo.FareFolder is given twice",
         replaceFirst("\"FareFolder\": ", "\"FareFolder\": \"/x\", \"FareFolder\": ")},
        {"field given twice, once with an escape", unchanged, "FolderInfo.FareFolder is given twice",
         replaceFirst("\"FareFolder\": ", "\"Fare\\u0046older\": \"/x\", \"FareFolder\": ")},
        {"item given twice", unchanged, "FormInfo is given twice", replaceFirst("{", "{\"FormInfo\": 1, ")},
        {"cell field given twice", unchanged, "DigitCellSettings[0].Shift is given twice",
         replaceFirst("\"Shift\": ", "\"Shift\": 0, \"Shift\": ")},
        {"short colours", [](QJsonObject &j) { j[u"CustomColors"_s] = u"00ff"_s; },
         "CustomColors must be a string of 136 hexadecimal digits"},
        {"59 cells", [](QJsonObject &j) {
             QJsonArray cells = j[u"DigitCellSettings"_s].toArray();
             cells.removeLast();
             j[u"DigitCellSettings"_s] = cells;
         },
         "DigitCellSettings must be an array of 60 objects"},
    };
    for (const Case &c : cases) {
        QJsonObject json = good;
        c.spoil(json);
        QByteArray text = QJsonDocument(json).toJson();
        c.spoilText(text);
        const QString jsonPath = write(u"c.json"_s, text);
        const QString out = m_dir.filePath(u"c.in4"_s);
        const ToolRun run = runUnarioTool({u"settings"_s, u"from-json"_s, jsonPath, u"-o"_s, out});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_TRUE(run.standardError.contains(c.message)) << c.name << ": " << run.standardError.toStdString();
        // The output path is the same in each round, so a refused run may not leave a file there,
        // not even a partial one.
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}

TEST_F(SettingsCommand, CellsAppliesTheFileAsTheStartUpDoes)
{
    // The fare folder is given on the command line, since the one in the sample, /data/運賃, is not
    // made here. Route 12 is found there as 12.hy3.
    write(u"12.hy3"_s, FareFile::write({stop(u"始発", 1, {170}), stop(u"本町", 2, {190, 170})}));
    const QString in4 = write(u"a.in4"_s, sampleFile());
    const QStringList route{u"cells"_s, u"--fare-folder"_s, m_dir.path(), u"--route"_s, u"12"_s,
                            u"--section"_s, u"1"_s, u"--settings"_s, in4};
    const ToolRun labels = runUnarioTool(route + QStringList{u"--labels"_s});
    ASSERT_EQ(labels.exitCode, 0) << labels.standardError.toStdString();
    // Numbering style 3: the first ticket number reads "なし".
    EXPECT_TRUE(labels.standardOutput.startsWith("な し|２|")) << labels.standardOutput.toStdString();
    const ToolRun cells = runUnarioTool(route);
    ASSERT_EQ(cells.exitCode, 0) << cells.standardError.toStdString();
    // The route number in cell 1, moved by that cell's own digit options.
    EXPECT_TRUE(cells.standardOutput.startsWith("012 |")) << cells.standardOutput.toStdString();

    // A settings file that is named but missing is an error; the command must not go on with
    // default values.
    const ToolRun missing = runUnarioTool({u"cells"_s, u"--fare-folder"_s, m_dir.path(), u"--route"_s,
                                           u"12"_s, u"--section"_s, u"1"_s, u"--settings"_s,
                                           m_dir.filePath(u"none.in4"_s)});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.standardError.startsWith("error: cannot read "));
}

} // namespace
