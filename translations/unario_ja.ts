<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>the announcement file to print</source>
        <translation>表示する放送ファイル</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>「%1」というオプションはありません</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値をとりません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が二度指定されています</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>余分な引数「%1」があります</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>%1 takes one %2</source>
        <translation>%1 に指定できる %2 は一つだけです</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the command&apos;s summary as a sentence</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>このヘルプを表示します</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>the cell&apos;s value: a number, or any text</source>
        <translation>セルの値（数値または任意の文字列）</translation>
    </message>
    <message>
        <source>the number of digit positions</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>how a zero shows</source>
        <translation>ゼロの表示方法</translation>
    </message>
    <message>
        <source>the positions the value moves left</source>
        <translation>値を左へずらす桁数</translation>
    </message>
    <message>
        <source>whether the empty positions show 0</source>
        <translation>空いた桁に 0 を表示するかどうか</translation>
    </message>
    <message>
        <source>take VALUE as a text, even when it reads as a number</source>
        <translation>数値に見えても VALUE を文字列として扱います</translation>
    </message>
    <message>
        <source>also save the cell as a picture</source>
        <translation>セルを画像としても保存します</translation>
    </message>
    <message>
        <source>the feed: a .zip file or a folder</source>
        <translation>フィード（.zip ファイルまたはフォルダー）</translation>
    </message>
    <message>
        <source>import the stops of this trip</source>
        <translation>この便の停留所を取り込みます</translation>
    </message>
    <message>
        <source>import the stops most trips of this route make</source>
        <translation>この路線で最も多い停車パターンを取り込みます</translation>
    </message>
    <message>
        <source>with --route: only its trips in this direction_id</source>
        <translation>--route と併用: この direction_id の便だけ</translation>
    </message>
    <message>
        <source>the route&apos;s number as the console types it</source>
        <translation>操作盤で入力する系統番号</translation>
    </message>
    <message>
        <source>the folder to write the files into</source>
        <translation>ファイルを書き出すフォルダー</translation>
    </message>
    <message>
        <source>what a ticket number stands for</source>
        <translation>整理券番号の振り方</translation>
    </message>
    <message>
        <source>the fare file to print</source>
        <translation>表示する運賃ファイル</translation>
    </message>
    <message>
        <source>the CSV to read (stop,name,ticket,f1,...)</source>
        <translation>読み込む CSV（stop,name,ticket,f1,...）</translation>
    </message>
    <message>
        <source>the fare file to write</source>
        <translation>書き出す運賃ファイル</translation>
    </message>
    <message>
        <source>how the CSV is encoded (utf-8 unless given)</source>
        <translation>CSV の文字コード（省略時は utf-8）</translation>
    </message>
    <message>
        <source>the folder of the route&apos;s fare files</source>
        <translation>系統の運賃ファイルがあるフォルダー</translation>
    </message>
    <message>
        <source>the route as typed after &quot;系統&quot;</source>
        <translation>「系統」の後に入力する系統番号</translation>
    </message>
    <message>
        <source>the section as typed after &quot;区間&quot;</source>
        <translation>「区間」の後に入力する区間番号</translation>
    </message>
    <message>
        <source>step to the stop at this position, from 1</source>
        <translation>この位置（1 から）の停留所まで送ります</translation>
    </message>
    <message>
        <source>late-night fares, as &quot;深夜料金&quot; sets them</source>
        <translation>「深夜料金」と同じ深夜運賃にします</translation>
    </message>
    <message>
        <source>apply a settings file first, as the start-up does</source>
        <translation>起動時と同じく、先に設定ファイルを読み込みます</translation>
    </message>
    <message>
        <source>the picture to write</source>
        <translation>書き出す画像</translation>
    </message>
    <message>
        <source>draw at N times the size, from 1 to 4</source>
        <translation>N 倍の大きさで描きます（1〜4）</translation>
    </message>
    <message>
        <source>print the ticket numbers instead of the fares</source>
        <translation>運賃の代わりに整理券番号を表示します</translation>
    </message>
    <message>
        <source>the folder of the route&apos;s files</source>
        <translation>系統のファイルがあるフォルダー</translation>
    </message>
    <message>
        <source>the section after &quot;区間&quot; (1)</source>
        <translation>「区間」の後に入力する区間番号（既定は 1）</translation>
    </message>
    <message>
        <source>the trip of the route&apos;s timetable; else its first</source>
        <translation>系統の時刻表の便（既定は最初の便）</translation>
    </message>
    <message>
        <source>the ride X times as fast: 1, 2, 5, 10, 30, 60</source>
        <translation>運行を X 倍速にします（1、2、5、10、30、60）</translation>
    </message>
    <message>
        <source>a stop request at each stop with probability P</source>
        <translation>各停留所で確率 P で降車ボタンを押します</translation>
    </message>
    <message>
        <source>the frame&apos;s size, even numbers (1920x1080)</source>
        <translation>フレームの大きさ（偶数。既定は 1920x1080）</translation>
    </message>
    <message>
        <source>frames a second (30)</source>
        <translation>毎秒のフレーム数（既定は 30）</translation>
    </message>
    <message>
        <source>the panel, the LCD, or both stacked (both)</source>
        <translation>運賃表示器か液晶、または上下に両方（既定は both）</translation>
    </message>
    <message>
        <source>start at the stop at this position, from 1</source>
        <translation>この位置（1 から）の停留所から始めます</translation>
    </message>
    <message>
        <source>end on leaving the stop at this position</source>
        <translation>この位置の停留所を発車したところで終えます</translation>
    </message>
    <message>
        <source>the video: H.264+AAC or VP9+Opus</source>
        <translation>動画（H.264+AAC または VP9+Opus）</translation>
    </message>
    <message>
        <source>the window to save (panel unless given)</source>
        <translation>保存するウィンドウ（省略時は panel）</translation>
    </message>
    <message>
        <source>save the options at this page instead</source>
        <translation>代わりに設定画面のこのページを保存します</translation>
    </message>
    <message>
        <source>pace it in real time, X times as fast: 1, 2, 5, 10, 30, 60</source>
        <translation>実時間の X 倍速で進めます（1、2、5、10、30、60）</translation>
    </message>
    <message>
        <source>without a timetable: from stop to stop (90)</source>
        <translation>時刻表がないとき: 停留所間の秒数（既定は 90）</translation>
    </message>
    <message>
        <source>without a timetable: at each stop (20)</source>
        <translation>時刻表がないとき: 各停留所での停車秒数（既定は 20）</translation>
    </message>
    <message>
        <source>long vowels of names in Latin letters with macrons (ō)</source>
        <translation>ローマ字の長音をマクロン付き（ō）で書きます</translation>
    </message>
    <message>
        <source>one JSON object per event</source>
        <translation>イベントごとに JSON オブジェクトを一つ出力します</translation>
    </message>
    <message>
        <source>the text to read, as an announcement holds it</source>
        <translation>読み上げる文（放送ファイルでの書き方のまま）</translation>
    </message>
    <message>
        <source>a readings.csv whose readings come first</source>
        <translation>優先して使う読みの readings.csv</translation>
    </message>
    <message>
        <source>read place names as in the region of its stops</source>
        <translation>地名をその系統の停留所がある地域の読みで読みます</translation>
    </message>
    <message>
        <source>English to speak in English after the Japanese</source>
        <translation>日本語の後に英語で読み上げる英文</translation>
    </message>
    <message>
        <source>write the speech as a WAV instead of speaking it</source>
        <translation>読み上げずに音声を WAV に書き出します</translation>
    </message>
    <message>
        <source>the settings file to print</source>
        <translation>表示する設定ファイル</translation>
    </message>
    <message>
        <source>the JSON object to read, as to-json prints it</source>
        <translation>読み込む JSON オブジェクト（to-json の出力の形）</translation>
    </message>
    <message>
        <source>the settings file to write</source>
        <translation>書き出す設定ファイル</translation>
    </message>
    <message>
        <source>the stop name, as a fare file holds it</source>
        <translation>停留所名（運賃ファイルでの書き方のまま）</translation>
    </message>
    <message>
        <source>the strip&apos;s mode, as the options set it</source>
        <translation>設定画面と同じ表示器のモード</translation>
    </message>
    <message>
        <source>the strip&apos;s font mode, as the options set it</source>
        <translation>設定画面と同じ表示器のフォントモード</translation>
    </message>
    <message>
        <source>bold glyphs</source>
        <translation>太字にします</translation>
    </message>
    <message>
        <source>print the dots as lines of &quot;#&quot; and &quot;.&quot;</source>
        <translation>ドットを「#」と「.」の行で表示します</translation>
    </message>
    <message>
        <source>save the picture</source>
        <translation>画像を保存します</translation>
    </message>
    <message>
        <source>the ticket plug-in</source>
        <translation>整理券プラグイン</translation>
    </message>
    <message>
        <source>print the plug-in&apos;s properties instead</source>
        <translation>代わりにプラグインの情報を表示します</translation>
    </message>
    <message>
        <source>with lcd, save the LCD&apos;s screens instead</source>
        <translation>lcd とすると、代わりに液晶運賃表示の画面を保存します</translation>
    </message>
    <message>
        <source>the fare screen&apos;s page, from 1</source>
        <translation>運賃画面のページ（1 から）</translation>
    </message>
    <message>
        <source>0: names as written; 1, 2: their next forms</source>
        <translation>0: 表記どおりの名前、1、2: その次の表し方</translation>
    </message>
    <message>
        <source>the LCD&apos;s look</source>
        <translation>液晶の見え方</translation>
    </message>
    <message>
        <source>the child fares beside the adults&apos;</source>
        <translation>大人運賃の横に小児運賃を表示します</translation>
    </message>
    <message>
        <source>one screen or two</source>
        <translation>画面を一つにするか二つにするか</translation>
    </message>
    <message>
        <source>the picture&apos;s width, 160 to 3840 (960 unless given)</source>
        <translation>画像の幅（160〜3840。省略時は 960）</translation>
    </message>
    <message>
        <source>the stop&apos;s name printed on the ticket</source>
        <translation>整理券に印刷する停留所名</translation>
    </message>
    <message>
        <source>the date printed on it</source>
        <translation>整理券に印刷する日付</translation>
    </message>
    <message>
        <source>the time printed on it</source>
        <translation>整理券に印刷する時刻</translation>
    </message>
    <message>
        <source>the route&apos;s number</source>
        <translation>系統番号</translation>
    </message>
    <message>
        <source>the ticket number</source>
        <translation>整理券番号</translation>
    </message>
    <message>
        <source>the stop&apos;s position</source>
        <translation>停留所の位置</translation>
    </message>
    <message>
        <source>the company&apos;s index in the plug-in (-1 unless given)</source>
        <translation>プラグインの中の会社の番号（省略時は -1）</translation>
    </message>
    <message>
        <source>save the ticket as a picture</source>
        <translation>整理券を画像として保存します</translation>
    </message>
    <message>
        <source>the route&apos;s fare file, whose stop names are read</source>
        <translation>停留所名を読む系統の運賃ファイル</translation>
    </message>
    <message>
        <source>the route&apos;s readings.csv, whose readings come first</source>
        <translation>優先して使う系統の読みの readings.csv</translation>
    </message>
    <message>
        <source>the driver&apos;s stop request at these seconds</source>
        <translation>動画のこの秒に運転士が降車ボタンを押します</translation>
    </message>
    <message>
        <source>the LCD window&apos;s look: its lcd_display.ini</source>
        <translation>液晶運賃表示の見た目（その lcd_display.ini）</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>a carriage return that does not end a line</source>
        <translation>行末以外の位置に CR（復帰）があります</translation>
    </message>
    <message>
        <source>a character after the closing double quote</source>
        <translation>閉じる二重引用符の後に文字があります</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>引用符で囲まれていない欄の中に二重引用符があります</translation>
    </message>
    <message>
        <source>a quoted field has no closing double quote</source>
        <translation>引用符で囲まれた欄に閉じる二重引用符がありません</translation>
    </message>
</context>
<context>
    <name>CsvToHy3</name>
    <message>
        <source>stop,name,ticket,f1,...,fK with K from 0 to 150</source>
        <translation>stop,name,ticket,f1,...,fK（K は 0〜150）</translation>
    </message>
    <message>
        <source>line %1: not valid UTF-8</source>
        <translation>%1 行目: 正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>line %1: not valid code page 932</source>
        <translation>%1 行目: 正しいコードページ 932（Shift_JIS）ではありません</translation>
    </message>
    <message>
        <source>the header is missing; it must be %1</source>
        <translation>見出し行がありません。見出し行は %1 です</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>stop %1 (line %2)</source>
        <translation>停留所 %1（%2 行目）</translation>
    </message>
    <message>
        <source>: more than %1 stops; the simulator holds at most %1</source>
        <translation>: 停留所が %1 を超えています。シミュレーターが扱えるのは %1 までです</translation>
    </message>
    <message>
        <source>the header has %1 columns, more than the %2 of %3</source>
        <translation>見出し行の列が %1 あり、%3 の %2 列を超えています</translation>
    </message>
    <message>
        <source>the header ends before column %1 &quot;%2&quot;; it must be %3</source>
        <translation>見出し行が %1 列目「%2」の前で終わっています。見出し行は %3 です</translation>
    </message>
    <message>
        <source>header column %1 is %2 where &quot;%3&quot; belongs; the header must be %4</source>
        <translation>見出し行の %1 列目が %2 ですが、ここは「%3」です。見出し行は %4 です</translation>
    </message>
    <message>
        <source>: %1 fields, but the header has %2 columns</source>
        <translation>: 欄が %1 ありますが、見出し行は %2 列です</translation>
    </message>
    <message>
        <source>, column %1: the field is missing</source>
        <translation>の列 %1: 欄がありません</translation>
    </message>
    <message>
        <source>, column %1: %2 is not in code page 932</source>
        <translation>の列 %1: %2 はコードページ 932 にない文字です</translation>
    </message>
    <message>
        <source>, column %1: the name takes %2 bytes in code page 932; a fare file holds at most %3</source>
        <translation>の列 %1: 名前がコードページ 932 で %2 バイトあります。運賃ファイルに入るのは %3 バイトまでです</translation>
    </message>
    <message>
        <source>, column %1: %2 is not an integer in -32768..32767</source>
        <translation>の列 %1: %2 は -32768〜32767 の整数ではありません</translation>
    </message>
</context>
<context>
    <name>DigitCommand</name>
    <message>
        <source>%1 needs a whole number from -32768 to 32767, not &quot;%2&quot;</source>
        <translation>%1 には -32768〜32767 の整数を指定します（「%2」ではありません）</translation>
    </message>
</context>
<context>
    <name>EngineModule</name>
    <message>
        <source>cut short: %1 bytes, and its %2 reach byte %3</source>
        <translation>途中で切れています: %1 バイトしかなく、%2 は %3 バイト目まであります</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>読み込めません（%1）</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>not a shared object</source>
        <translation>共有オブジェクトではありません</translation>
    </message>
    <message>
        <source>not a shared object of this machine</source>
        <translation>このマシン用の共有オブジェクトではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>has no names of sections</source>
        <translation>セクションの名前がありません</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: ファイルがありません</translation>
    </message>
    <message>
        <source>the voice cannot be set up</source>
        <translation>音声を準備できません</translation>
    </message>
    <message>
        <source>cannot load the sound and voice module (%1)</source>
        <translation>音声と効果音のモジュールを読み込めません（%1）</translation>
    </message>
    <message>
        <source>a module without a version</source>
        <translation>バージョンのないモジュール</translation>
    </message>
    <message>
        <source>the module of version %1</source>
        <translation>バージョン %1 のモジュール</translation>
    </message>
    <message>
        <source>%1: %2, not this program&apos;s %3</source>
        <translation>%1: %2 で、このプログラムの %3 ではありません</translation>
    </message>
    <message>
        <source>%1: not the engines&apos; module</source>
        <translation>%1: 音声と効果音のモジュールではありません</translation>
    </message>
</context>
<context>
    <name>EnglishNamesFile</name>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>%1 行目が UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>the English names would come to %1 bytes; at most 4 MiB are read</source>
        <translation>英語名が %1 バイトになります。読み込むのは 4 MiB までです</translation>
    </message>
</context>
<context>
    <name>EspeakSpeechEngine</name>
    <message>
        <source>announcements are unavailable: %1</source>
        <translation>車内放送を使えません: %1</translation>
    </message>
    <message>
        <source>announcements are unavailable: espeak-ng or its Japanese voice cannot be set up</source>
        <translation>車内放送を使えません: espeak-ng かその日本語の声を準備できません</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>%1; the old files are put back when the folder is next opened</source>
        <translation>%1。次にフォルダーを開くときに元のファイルに戻します</translation>
    </message>
    <message>
        <source>%1; the new files are put in place when the folder is next opened</source>
        <translation>%1。次にフォルダーを開くときに新しいファイルに置き換えます</translation>
    </message>
</context>
<context>
    <name>GtfsCommand</name>
    <message>
        <source>unknown --ticket-by &quot;%1&quot;; it must be stop, zone or stage</source>
        <translation>--ticket-by「%1」は使えません。stop、zone、stage のいずれかです</translation>
    </message>
    <message>
        <source>gtfs import needs either --trip or --route</source>
        <translation>gtfs import には --trip か --route のどちらかが必要です</translation>
    </message>
    <message>
        <source>--direction goes with --route</source>
        <translation>--direction は --route と一緒に指定します</translation>
    </message>
    <message>
        <source>--route-number &quot;%1&quot; is not a route number the console can type: 1 to %2 digits, not all 0</source>
        <translation>--route-number「%1」は操作盤で入力できる系統番号ではありません。1〜%2 桁で、すべて 0 ではない番号です</translation>
    </message>
    <message>
        <source>the feed has no trip &quot;%1&quot;</source>
        <translation>フィードに便「%1」がありません</translation>
    </message>
    <message>
        <source>trip &quot;%1&quot; has no stops in stop_times.txt</source>
        <translation>便「%1」の停留所が stop_times.txt にありません</translation>
    </message>
    <message>
        <source>the feed has no trip of route &quot;%1&quot; in direction &quot;%2&quot;</source>
        <translation>フィードに路線「%1」の方向「%2」の便がありません</translation>
    </message>
    <message>
        <source>the feed has no trip of route &quot;%1&quot;</source>
        <translation>フィードに路線「%1」の便がありません</translation>
    </message>
</context>
<context>
    <name>GtfsFeed</name>
    <message>
        <source>the feed has no %1</source>
        <translation>フィードに %1 がありません</translation>
    </message>
    <message>
        <source>%1: stop &quot;%2&quot; is not in stops.txt</source>
        <translation>%1: 停留所「%2」が stops.txt にありません</translation>
    </message>
    <message>
        <source>%1: stop_sequence &quot;%2&quot; is not a whole number</source>
        <translation>%1: stop_sequence「%2」が整数ではありません</translation>
    </message>
    <message>
        <source>%1: stop_sequence &quot;%2&quot; is out of range; a stop_sequence is from -2147483648 to 2147483647</source>
        <translation>%1: stop_sequence「%2」が範囲外です。stop_sequence は -2147483648〜2147483647 です</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time H:MM:SS up to %4:59:59</source>
        <translation>%1: %2「%3」は %4:59:59 までの時刻 H:MM:SS ではありません</translation>
    </message>
    <message>
        <source>%1: price &quot;%2&quot; is not a number</source>
        <translation>%1: price「%2」が数値ではありません</translation>
    </message>
    <message>
        <source>%1: fare &quot;%2&quot; is not in fare_attributes.txt</source>
        <translation>%1: 運賃「%2」が fare_attributes.txt にありません</translation>
    </message>
    <message>
        <source>translations.txt has no column %1</source>
        <translation>translations.txt に列 %1 がありません</translation>
    </message>
    <message>
        <source>%1: exception_type &quot;%2&quot; is neither 1 (added) nor 2 (removed)</source>
        <translation>%1: exception_type「%2」が 1（追加）でも 2（削除）でもありません</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>%1 より大きいファイルです</translation>
    </message>
    <message>
        <source>cannot read %1: it is neither a zip file nor a folder</source>
        <translation>%1 を読み込めません: zip ファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1 as a zip file: %2</source>
        <translation>%1 を zip ファイルとして読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: </source>
        <translation>%1 を読み込めません: </translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>存在しないファイルへのシンボリックリンクです</translation>
    </message>
    <message>
        <source>cannot read %1 in %2: </source>
        <translation>%2 の %1 を読み込めません: </translation>
    </message>
    <message>
        <source>%1 has no column %2</source>
        <translation>%1 に列 %2 がありません</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 の %2 行目</translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: 正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>a carriage return that does not end a line</source>
        <translation>行末以外の位置に CR（復帰）があります</translation>
    </message>
    <message>
        <source>a character after the closing double quote</source>
        <translation>閉じる二重引用符の後に文字があります</translation>
    </message>
    <message>
        <source>a quoted field has no closing double quote</source>
        <translation>引用符で囲まれた欄に閉じる二重引用符がありません</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>引用符で囲まれていない欄の中に二重引用符があります</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: %2 行目: %3</translation>
    </message>
    <message>
        <source>a row longer than %1 characters</source>
        <translation>%1 文字を超える行があります</translation>
    </message>
    <message>
        <source>the zip library %1 is missing (install libzip4)</source>
        <translation>zip ライブラリー %1 がありません（libzip4 をインストールしてください）</translation>
    </message>
    <message>
        <source>the zip library %1 has no %2 (install libzip4)</source>
        <translation>zip ライブラリー %1 に %2 がありません（libzip4 をインストールしてください）</translation>
    </message>
</context>
<context>
    <name>GtfsRouteImport</name>
    <message>
        <source>stop %1 &quot;%2&quot; (%3)</source>
        <translation>停留所 %1「%2」（%3）</translation>
    </message>
    <message>
        <source>trip %1 is left out of the timetable: %2</source>
        <translation>便 %1 は時刻表に入れません: %2</translation>
    </message>
    <message>
        <source>the pattern has %1 stops; the simulator holds at most %2</source>
        <translation>この停車パターンは停留所が %1 あります。シミュレーターが扱えるのは %2 までです</translation>
    </message>
    <message>
        <source>numbering by %1 gives %2 ticket numbers; the panel shows at most %3</source>
        <translation>「%1」で振ると整理券番号が %2 になります。運賃表示器に出せるのは %3 までです</translation>
    </message>
    <message>
        <source>; try --ticket-by stage</source>
        <translation>。--ticket-by stage を試してください</translation>
    </message>
    <message>
        <source>%1: the line break in its name is written as a space</source>
        <translation>%1: 名前の改行は空白にします</translation>
    </message>
    <message>
        <source>the feed has no fare_rules.txt: its only fare, %1 (%2 yen), is taken for every trip</source>
        <translation>フィードに fare_rules.txt がありません。唯一の運賃 %1（%2 円）をすべての乗車に使います</translation>
    </message>
    <message>
        <source>%1: %2 is not in code page 932</source>
        <translation>%1: %2 はコードページ 932 にない文字です</translation>
    </message>
    <message>
        <source>%1: the name is cut to the %2 bytes a fare file holds</source>
        <translation>%1: 名前を運賃ファイルに入る %2 バイトまでで切ります</translation>
    </message>
    <message>
        <source>fare %1 costs %2; a fare column holds whole yen from 0 to 32767</source>
        <translation>運賃 %1 は %2 円です。運賃欄に入るのは 0〜32767 円の整数です</translation>
    </message>
    <message>
        <source>no fare rule for %1 zone pairs, whose fares are 0: %2</source>
        <translation>%1 組のゾーンに運賃規則がないため、運賃を 0 にします: %2</translation>
    </message>
    <message>
        <source>the headsign &quot;%1&quot;: the line break in it is written as a space</source>
        <translation>行先「%1」: 改行は空白にします</translation>
    </message>
    <message>
        <source>the headsign &quot;%1&quot;: %2 is not in code page 932</source>
        <translation>行先「%1」: %2 はコードページ 932 にない文字です</translation>
    </message>
    <message>
        <source>%1: the reading &quot;%2&quot; is not kana alone and is left out</source>
        <translation>%1: 読み「%2」はかなだけではないため使いません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a route number the console can type</source>
        <translation>「%1」は操作盤で入力できる系統番号ではありません</translation>
    </message>
    <message>
        <source>cannot update %1: %2</source>
        <translation>%1 を更新できません: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作れません</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>%1 行目が UTF-8 の文字列ではありません</translation>
    </message>
    <message>
        <source>the readings would come to %1 bytes; the voice reads at most 4 MiB</source>
        <translation>読みが %1 バイトになります。音声が読み込むのは 4 MiB までです</translation>
    </message>
</context>
<context>
    <name>Hy3Command</name>
    <message>
        <source>unknown encoding &quot;%1&quot;; it must be utf-8 or cp932</source>
        <translation>文字コード「%1」は使えません。utf-8 か cp932 です</translation>
    </message>
    <message>
        <source>%1 bytes, the most a fare file can hold (%2 stops of at most %3 bytes)</source>
        <translation>運賃ファイルに入る最大の %1 バイト（%3 バイト以下の停留所が %2）</translation>
    </message>
</context>
<context>
    <name>Hy3ToCsv</name>
    <message>
        <source>the file ends before the 2-byte stop count</source>
        <translation>2 バイトの停留所の数の前でファイルが終わっています</translation>
    </message>
    <message>
        <source>the stop count is negative (%1)</source>
        <translation>停留所の数が負です（%1）</translation>
    </message>
    <message>
        <source>stop %1: the name is not valid code page 932 (bytes %2)</source>
        <translation>停留所 %1: 名前が正しいコードページ 932 ではありません（バイト列 %2）</translation>
    </message>
    <message>
        <source>stop %1: the name bytes %2 are not the form code page 932 writes back (%3); from-csv will give those</source>
        <translation>停留所 %1: 名前のバイト列 %2 は、コードページ 932 で書き戻したときの形（%3）と違います。from-csv ではそちらになります</translation>
    </message>
    <message>
        <source>the file ends inside stop %1 of %2</source>
        <translation>停留所 %1（全 %2）の途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>the file holds %1 stops; the simulator loads at most %2</source>
        <translation>ファイルには停留所が %1 あります。シミュレーターが読み込むのは %2 までです</translation>
    </message>
</context>
<context>
    <name>IniValues</name>
    <message>
        <source>%1; the defaults are used</source>
        <translation>%1。既定の設定を使います</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2</source>
        <translation>%1 を読み込めません: %2 より大きいファイルです</translation>
    </message>
</context>
<context>
    <name>LcdRender</name>
    <message>
        <source>--display needs panel or lcd, not &quot;%1&quot;</source>
        <translation>--display には panel か lcd を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>%1 needs --display lcd</source>
        <translation>%1 は --display lcd と一緒に指定します</translation>
    </message>
    <message>
        <source>--lcd-style needs white or black, not &quot;%1&quot;</source>
        <translation>--lcd-style には white か black を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--screens needs 1 or 2, not &quot;%1&quot;</source>
        <translation>--screens には 1 か 2 を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--page needs a page from 1, not &quot;%1&quot;</source>
        <translation>--page には 1 からのページを指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--name-turn needs 0, 1 or 2, not &quot;%1&quot;</source>
        <translation>--name-turn には 0、1、2 のいずれかを指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--width needs %1 to %2 pixels, not &quot;%3&quot;</source>
        <translation>--width には %1〜%2 ピクセルを指定します（「%3」ではありません）</translation>
    </message>
    <message>
        <source>--page %1 is beyond the fare screen&apos;s %2 pages</source>
        <translation>--page %1 は運賃画面の %2 ページを超えています</translation>
    </message>
</context>
<context>
    <name>MecabDictionary</name>
    <message>
        <source>the MeCab dictionary %1 is missing (install the package %2)</source>
        <translation>MeCab の辞書 %1 がありません（パッケージ %2 をインストールしてください）</translation>
    </message>
</context>
<context>
    <name>PanelRun</name>
    <message>
        <source>--stop needs a stop position from 1, not &quot;%1&quot;</source>
        <translation>--stop には 1 からの停留所の位置を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--scale needs a number from 1 to 4, not &quot;%1&quot;</source>
        <translation>--scale には 1〜4 の数を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--stop %1 is beyond the route&apos;s %2 stops</source>
        <translation>--stop %1 は系統の %2 の停留所を超えています</translation>
    </message>
</context>
<context>
    <name>ReadingsCommand</name>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 にはファイル名が必要です</translation>
    </message>
    <message>
        <source>cannot read the route file %1: %2</source>
        <translation>系統のファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
</context>
<context>
    <name>ReadingsList</name>
    <message>
        <source>%1: %2, skipped</source>
        <translation>%1: %2。この行は使いません</translation>
    </message>
</context>
<context>
    <name>RecordCommand</name>
    <message>
        <source>--route &quot;%1&quot; is not a route number the console can type</source>
        <translation>--route「%1」は操作盤で入力できる系統番号ではありません</translation>
    </message>
    <message>
        <source>--speed &quot;%1&quot; is none of 1, 2, 5, 10, 30, 60</source>
        <translation>--speed「%1」は 1、2、5、10、30、60 のいずれでもありません</translation>
    </message>
    <message>
        <source>--stop-requests needs a probability from 0 to 1 and a seed, not &quot;%1&quot;</source>
        <translation>--stop-requests には 0〜1 の確率と乱数の種を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT from %1x%2 to %3x%4, not &quot;%5&quot;</source>
        <translation>--size には %1x%2 から %3x%4 までの 幅x高さ を指定します（「%5」ではありません）</translation>
    </message>
    <message>
        <source>--fps needs 1 to %1 frames a second, not &quot;%2&quot;</source>
        <translation>--fps には毎秒 1〜%1 フレームを指定します（「%2」ではありません）</translation>
    </message>
    <message>
        <source>--layout needs panel, lcd or both, not &quot;%1&quot;</source>
        <translation>--layout には panel、lcd、both のいずれかを指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--%1 needs a stop position from 1 to 301, not &quot;%2&quot;</source>
        <translation>--%1 には 1〜301 の停留所の位置を指定します（「%2」ではありません）</translation>
    </message>
    <message>
        <source>--to must come after --from</source>
        <translation>--to は --from より後の停留所にします</translation>
    </message>
    <message>
        <source>-o &quot;%1&quot; needs the suffix .mp4 or .webm</source>
        <translation>-o「%1」の拡張子は .mp4 か .webm にします</translation>
    </message>
    <message>
        <source>the route has %1 stops</source>
        <translation>この系統の停留所は %1 です</translation>
    </message>
    <message>
        <source>no voice: the analyser&apos;s dictionary or espeak-ng&apos;s Japanese voice is missing</source>
        <translation>音声なし: 解析器の辞書か espeak-ng の日本語の声がありません</translation>
    </message>
    <message>
        <source>%1: %2; nothing written</source>
        <translation>%1: %2。何も書き出していません</translation>
    </message>
    <message>
        <source>stopped: %1 not written</source>
        <translation>中止しました。%1 は書き出していません</translation>
    </message>
    <message>
        <source>--stop-request-at needs seconds of the video from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--stop-request-at には動画の 0〜86400 秒を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--lcd-settings &quot;%1&quot; is not a file</source>
        <translation>--lcd-settings の「%1」はファイルではありません</translation>
    </message>
    <message>
        <source>record: frame %1 of %2, %3x real time</source>
        <translation>record: %2 フレーム中 %1 フレーム、実時間の %3 倍</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>--window and --options-page cannot be given together</source>
        <translation>--window と --options-page は一緒に指定できません</translation>
    </message>
    <message>
        <source>--window needs panel or console, not &quot;%1&quot;</source>
        <translation>--window には panel か console を指定します（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--options-page needs a page from 0 to %1, not &quot;%2&quot;</source>
        <translation>--options-page には 0〜%1 のページを指定します（「%2」ではありません）</translation>
    </message>
    <message>
        <source>--display lcd cannot be given with --window or --options-page</source>
        <translation>--display lcd は --window や --options-page と一緒に指定できません</translation>
    </message>
</context>
<context>
    <name>RideCommand</name>
    <message>
        <source>--route &quot;%1&quot; is not a route number the console can type: 1 to %2 digits, not all 0</source>
        <translation>--route「%1」は操作盤で入力できる系統番号ではありません。1〜%2 桁で、すべて 0 ではない番号です</translation>
    </message>
    <message>
        <source>--speed &quot;%1&quot; is none of 1, 2, 5, 10, 30, 60</source>
        <translation>--speed「%1」は 1、2、5、10、30、60 のいずれでもありません</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not a number of seconds from 0 to %3</source>
        <translation>--%1「%2」は 0〜%3 の秒数ではありません</translation>
    </message>
</context>
<context>
    <name>SayCommand</name>
    <message>
        <source>cannot read the route file %1: %2</source>
        <translation>系統のファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 にはファイル名が必要です</translation>
    </message>
    <message>
        <source>espeak-ng or its Japanese voice cannot be set up</source>
        <translation>espeak-ng かその日本語の声を準備できません</translation>
    </message>
    <message>
        <source>no audio device can be opened</source>
        <translation>音声の出力デバイスを開けません</translation>
    </message>
</context>
<context>
    <name>SettingsCommand</name>
    <message>
        <source>%1: %2 bytes follow DigitCellSettings</source>
        <translation>%1: DigitCellSettings の後に %2 バイトあります</translation>
    </message>
    <message>
        <source>%1: %2 is not code page 932 text</source>
        <translation>%1: %2 はコードページ 932 の文字列ではありません</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 はオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 must be a string</source>
        <translation>%1 は文字列でなければなりません</translation>
    </message>
    <message>
        <source>%1 is no field of %2</source>
        <translation>%1 は %2 の欄ではありません</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>JSON ではありません: %2 バイト目で %1</translation>
    </message>
    <message>
        <source>the settings must be one JSON object</source>
        <translation>設定は一つの JSON オブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が二度指定されています</translation>
    </message>
    <message>
        <source>%1 is no item of the settings file</source>
        <translation>%1 は設定ファイルの項目ではありません</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>no sound device: sounds and announcements are not heard</source>
        <translation>サウンドデバイスがありません。効果音と車内放送は聞こえません</translation>
    </message>
</context>
<context>
    <name>SimulatorCommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>「%1」というオプションはありません</translation>
    </message>
    <message>
        <source>unario takes one FEED</source>
        <translation>unario に指定できる FEED は一つだけです</translation>
    </message>
    <message>
        <source>%1; usage: %2 (unario --help describes them)</source>
        <translation>%1。使い方: %2（unario --help で説明します）</translation>
    </message>
    <message>
        <source>usage: %1
       unario --version

Simulates the fare display of a Japanese route bus and its driver&apos;s console.

arguments:
  FEED          a GTFS-JP feed (.zip or folder) to import at the start

options:
  -h, --help    print this help
  --version     print the version

Qt&apos;s options, such as -platform NAME and -style NAME, are taken as every Qt program
takes them; QT_SCALE_FACTOR=2 shows every window at twice its size. The manual page
is unario(1).
</source>
        <translation>使い方: %1
        unario --version

路線バスの運賃表示器と運転席の操作盤を再現します。

引数:
  FEED          起動時に取り込む GTFS-JP フィード（.zip またはフォルダー）

オプション:
  -h, --help    このヘルプを表示します
  --version     バージョンを表示します

-platform NAME や -style NAME などの Qt のオプションは、ほかの Qt のプログラムと
同じく使えます。QT_SCALE_FACTOR=2 とするとすべてのウィンドウを 2 倍の大きさで
表示します。マニュアルページは unario(1) です。
</translation>
    </message>
</context>
<context>
    <name>StripCommand</name>
    <message>
        <source>%1 needs a whole number from -32768 to 32767, not &quot;%2&quot;</source>
        <translation>%1 には -32768〜32767 の整数を指定します（「%2」ではありません）</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o にはファイル名が必要です</translation>
    </message>
    <message>
        <source>give exactly one of --ascii and -o</source>
        <translation>--ascii と -o のどちらか一方だけを指定します</translation>
    </message>
</context>
<context>
    <name>TicketCommand</name>
    <message>
        <source>--info takes no other option</source>
        <translation>--info にはほかのオプションを付けられません</translation>
    </message>
    <message>
        <source>%1: the path holds %2, which code page 932 lacks</source>
        <translation>%1: パスにコードページ 932 にない %2 があります</translation>
    </message>
    <message>
        <source>%1: not a ticket plug-in: %2</source>
        <translation>%1: 整理券プラグインではありません: %2</translation>
    </message>
    <message>
        <source>--route takes a whole number of 32 bits</source>
        <translation>--route には 32 ビットの整数を指定します</translation>
    </message>
    <message>
        <source>--ticket, --stop and --company take a whole number from -32768 to 32767</source>
        <translation>--ticket、--stop、--company には -32768〜32767 の整数を指定します</translation>
    </message>
    <message>
        <source>%1 holds %2, which code page 932 lacks</source>
        <translation>%1 にコードページ 932 にない %2 があります</translation>
    </message>
    <message>
        <source>%1: the ticket is not drawn: %2</source>
        <translation>%1: 整理券を描けません: %2</translation>
    </message>
</context>
<context>
    <name>ToolCommand</name>
    <message>
        <source>print a route&apos;s announcement file as JSON</source>
        <translation>系統の放送ファイルを JSON で表示します</translation>
    </message>
    <message>
        <source>print a stop&apos;s fare cells, the route set as on the console</source>
        <translation>操作盤と同じく系統を設定し、停留所の運賃セルを表示します</translation>
    </message>
    <message>
        <source>print what a fare cell with these settings lights</source>
        <translation>この設定の運賃セルに何が点灯するかを表示します</translation>
    </message>
    <message>
        <source>print the stop patterns of a GTFS-JP feed, one line each</source>
        <translation>GTFS-JP フィードの停車パターンを 1 行ずつ表示します</translation>
    </message>
    <message>
        <source>write a route&apos;s fare, announcement and readings files</source>
        <translation>系統の運賃・放送・読みのファイルを書き出します</translation>
    </message>
    <message>
        <source>print a fare file as CSV, one row per stop</source>
        <translation>運賃ファイルを停留所ごとに 1 行の CSV で表示します</translation>
    </message>
    <message>
        <source>write a fare file from a CSV of that form</source>
        <translation>to-csv の形の CSV から運賃ファイルを書き出します</translation>
    </message>
    <message>
        <source>record a ride with its sounds to a video, offline</source>
        <translation>運行を音声付きの動画に書き出します（画面なし）</translation>
    </message>
    <message>
        <source>save a window with a route set as on the console, as a PNG</source>
        <translation>操作盤と同じく系統を設定したウィンドウを PNG で保存します</translation>
    </message>
    <message>
        <source>run a trip by itself and print its events</source>
        <translation>便を自動で運行し、そのイベントを表示します</translation>
    </message>
    <message>
        <source>print the kana the voice makes of a text, and speak it</source>
        <translation>文の読みをかなで表示し、読み上げます</translation>
    </message>
    <message>
        <source>print a settings file as one JSON object</source>
        <translation>設定ファイルを一つの JSON オブジェクトで表示します</translation>
    </message>
    <message>
        <source>write a settings file from a JSON object of that form</source>
        <translation>to-json の形の JSON から設定ファイルを書き出します</translation>
    </message>
    <message>
        <source>show how a stop name comes out on the dot-matrix strip</source>
        <translation>停留所名がドット表示器にどう出るかを表示します</translation>
    </message>
    <message>
        <source>draw the ticket a plug-in prints, or print its properties</source>
        <translation>プラグインが印刷する整理券を描くか、その情報を表示します</translation>
    </message>
    <message>
        <source>print how the voice reads a route&apos;s stops, with doubts</source>
        <translation>停留所の音声の読みを、疑わしい印を付けて表示します</translation>
    </message>
</context>
<context>
    <name>ToolDispatch</name>
    <message>
        <source>Makes and checks fare data for the unario fare panel simulator.</source>
        <translation>運賃表示器シミュレーター unario の運賃データを作成・確認します。</translation>
    </message>
    <message>
        <source>subcommands:</source>
        <translation>サブコマンド:</translation>
    </message>
    <message>
        <source>Every subcommand writes UTF-8 and exits 0 on success, 2 on bad input and 1
where the simulator refuses a route. The manual page is unario-tool(1).</source>
        <translation>どのサブコマンドも UTF-8 で出力し、成功すると 0、入力に誤りがあると 2、
シミュレーターが系統を受け付けないと 1 で終了します。
マニュアルページは unario-tool(1) です。</translation>
    </message>
    <message>
        <source>(unario-tool --help lists them)</source>
        <translation>（unario-tool --help で一覧を表示します）</translation>
    </message>
    <message>
        <source>actions:</source>
        <translation>動作:</translation>
    </message>
    <message>
        <source>&quot;unario-tool %1 ACTION --help&quot; describes one.</source>
        <translation>各動作の説明は「unario-tool %1 ACTION --help」で表示します。</translation>
    </message>
    <message>
        <source>no subcommand given</source>
        <translation>サブコマンドがありません</translation>
    </message>
    <message>
        <source>unknown subcommand &quot;%1&quot;</source>
        <translation>「%1」というサブコマンドはありません</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; of %2</source>
        <translation>%2 に「%1」という動作はありません</translation>
    </message>
</context>
<context>
    <name>ToolOutput</name>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>ToolResult</name>
    <message>
        <source>%1; usage: %2</source>
        <translation>%1。使い方: %2</translation>
    </message>
</context>
</TS>
