/*
 * Tries to encode the path in code page 932 and, on failure, builds the message from the codec's
 * description of the character and the path.
 */
#include "resource_library/storable_path.h"

#include "text/cp932_codec.h"

std::optional<QString> unstorablePathMessage(QStringView path)
{
    const Cp932Codec::Encoded encoded = Cp932Codec().encode(path);
    if (encoded.ok())
        return std::nullopt;
    return u"選択した場所には、設定ファイルに保存できない文字 " + encoded.failedCharDescription()
        + u" が含まれているため使用できません。\n\n" + path.toString()
        + u"\n\nこの文字を含まない名前のファイルやフォルダーを選択してください。";
}
