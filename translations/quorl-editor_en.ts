<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorl::ConfirmBox</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>quorl::CoreText</name>
    <message>
        <source>ファイルの末尾以降を読み込みました</source>
        <translation>Read past the end of the file</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>ファイルへのアクセスが拒否されました</source>
        <translation>Access to the file was denied</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>I/O エラー (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
    <message>
        <source>範囲チェックエラー</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>wine が無いのでゲームを起動できません。wine と wine32:i386 パッケージを入れてください。</source>
        <translation>The game cannot start without wine. Install the packages wine and wine32:i386.</translation>
    </message>
    <message>
        <source>wine が無いのでゲームを起動できません。wine パッケージを入れてください。</source>
        <translation>The game cannot start without wine. Install the package wine.</translation>
    </message>
    <message>
        <source>32 ビットの wine が無いのでゲームを起動できません。wine32:i386 パッケージを入れてください。</source>
        <translation>The game cannot start without a 32-bit wine. Install the package wine32:i386.</translation>
    </message>
    <message>
        <source>ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。%1 に置くか、置いたフォルダを quorl-editor --game-folder DIR で指定してください。</source>
        <translation>The game (QUORL.EXE and KBGM32.DLL) is not found. Put it in %1, or name the folder it is in with quorl-editor --game-folder DIR.</translation>
    </message>
    <message>
        <source>ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。ゲームのインストーラーで Wine の %1 に入れるか、置いたフォルダを quorl-editor --game-folder DIR で指定してください。</source>
        <translation>The game (QUORL.EXE and KBGM32.DLL) is not found. Install it with its installer into the Wine prefix %1, where the editor looks for it, or name the folder it is in with quorl-editor --game-folder DIR.</translation>
    </message>
    <message>
        <source>ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。%1 に置くか、置いたフォルダをインストーラーの「ゲームのフォルダ」のページ (インストーラーをもう一度実行すると出ます) か、quorl-editor.exe --game-folder DIR で指定してください。</source>
        <translation>The game (QUORL.EXE and KBGM32.DLL) is not found. Put it in %1, or name the folder it is in on the installer&apos;s page &quot;The game&apos;s folder&quot; (run the installer again to see it) or with quorl-editor.exe --game-folder DIR.</translation>
    </message>
    <message>
        <source>このフォルダには新しいファイルを作れないので、長い作者の名前のステージは、読み込んだファイルそのものには保存できません。別のフォルダに保存するか、名前の末尾の「…」を消して、見えている名前だけを保存してください。</source>
        <translation>This folder takes no new file, so a stage with a long author name cannot be saved over the very file it was loaded from. Save it in another folder, or delete the &quot;…&quot; at the end of the name to save only the name shown.</translation>
    </message>
    <message>
        <source>作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の「…」を消すと、見えている名前だけを保存できます。</source>
        <translation>The file that the rest of the author name is read from has changed since it was loaded. Delete the &quot;…&quot; at the end of the name to save only the name that is shown.</translation>
    </message>
    <message>
        <source>%1 は、自分だけのフォルダではありません</source>
        <translation>%1 is not a folder of your own alone</translation>
    </message>
    <message>
        <source>作者の名前が長すぎて、面ファイルの長さの欄に入りません</source>
        <translation>The author name is too long for the stage file&apos;s length field</translation>
    </message>
    <message>
        <source>復元用のコピーの欄が長すぎて、長さの欄に入りません</source>
        <translation>A field of the recovery copy is too long for its length field</translation>
    </message>
</context>
<context>
    <name>quorl::Palette</name>
    <message>
        <source>入り口</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>通常壁</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>出口壁</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>カギ壁</source>
        <translation>Key</translation>
    </message>
</context>
<context>
    <name>quorl::Notice</name>
    <message>
        <source>不明なオプション &apos;%1&apos; を無視しました</source>
        <translation>unknown option &apos;%1&apos; ignored</translation>
    </message>
    <message>
        <source>Qt のオプション &apos;%1&apos; を無視しました</source>
        <translation>Qt option &apos;%1&apos; ignored</translation>
    </message>
    <message>
        <source>--game-folder にはフォルダを指定してください（&quot;&quot; で忘れます）</source>
        <translation>--game-folder needs a folder (&quot;&quot; forgets it)</translation>
    </message>
    <message>
        <source>開く面のファイルは一つだけです。&apos;%1&apos; を無視しました</source>
        <translation>only one stage file is opened; &apos;%1&apos; ignored</translation>
    </message>
    <message>
        <source>%1: フォルダではありません。何も記録しませんでした</source>
        <translation>%1: not a folder; nothing remembered</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした。何も記録しませんでした</source>
        <translation>the settings could not be written; nothing remembered</translation>
    </message>
    <message>
        <source>ゲームのフォルダを忘れました。</source>
        <translation>Game folder forgotten.</translation>
    </message>
    <message>
        <source>ゲームのフォルダ: %1</source>
        <translation>Game folder: %1</translation>
    </message>
    <message>
        <source>そこにはまだゲームがありません（QUORL.EXE と KBGM32.DLL）</source>
        <translation>no game is there yet (QUORL.EXE and KBGM32.DLL)</translation>
    </message>
    <message>
        <source>動いているエディタが応えませんでした。%1 は開いていません</source>
        <translation>the running editor did not answer; %1 was not opened</translation>
    </message>
    <message>
        <source>動いているエディタは他の起動で手一杯でした。%1 は開いていません</source>
        <translation>the running editor is busy with other starts; %1 was not opened</translation>
    </message>
    <message>
        <source>動いているエディタが受け渡しを途中でやめました。%1 は開いていません</source>
        <translation>the running editor broke off the hand-over; %1 was not opened</translation>
    </message>
    <message>
        <source>%1: 絶対パスではありません。ゲームのフォルダのパスを初めから書いてください。何も記録しませんでした</source>
        <translation>%1: not an absolute path; give the game folder&apos;s whole path; nothing remembered</translation>
    </message>
    <message>
        <source>%1 で次の起動を待てません（%2）。次に起動したエディタからこのエディタにファイルを渡せません</source>
        <translation>cannot listen for other starts at %1 (%2); a second start cannot hand this editor a file</translation>
    </message>
    <message>
        <source>&apos;quorl-editor --help&apos; で使い方を確かめてください。</source>
        <translation>Try &apos;quorl-editor --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; を無視しました。--game-folder はフォルダを記録するだけです</source>
        <translation>&apos;%1&apos; ignored: --game-folder only remembers the folder</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした。ゲームのフォルダ %1 は記録されていません</source>
        <translation>the settings could not be written; the game folder %1 is not remembered</translation>
    </message>
</context>
<context>
    <name>quorl::Placement</name>
    <message>
        <source>%1がありません。</source>
        <translation>No %1. </translation>
    </message>
    <message>
        <source>%1が%2個あります。</source>
        <translation>%1 found %2 times. </translation>
    </message>
    <message>
        <source>%1は一つずつです。</source>
        <translation>One each: %1.</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>入口</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>出口</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>カギ</source>
        <translation>Key</translation>
    </message>
</context>
<context>
    <name>quorl::StageFileTypes</name>
    <message>
        <source>面ファイル</source>
        <translation>Stage file</translation>
    </message>
    <message>
        <source>リプレイファイル</source>
        <translation>Replay file</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 ファイル</source>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>quorl::TMEdit</name>
    <message>
        <source>Quorl面エディタV  ver6対応</source>
        <translation>Quorl Stage Editor V  for ver6</translation>
    </message>
    <message>
        <source>Save してないけど、それでもいい？</source>
        <translation>Not saved. Go on anyway?</translation>
    </message>
    <message>
        <source>貼込み中</source>
        <translation>Pasting</translation>
    </message>
    <message>
        <source>貼込み</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>MAPを読み込みます。今のデータは無くなります。</source>
        <translation>Load a MAP. The current data will be lost.</translation>
    </message>
    <message>
        <source>今のMAPを保存します。</source>
        <translation>Save the current MAP.</translation>
    </message>
    <message>
        <source>があるんですが、それでもする？</source>
        <translation> is already there. Go on anyway?</translation>
    </message>
    <message>
        <source>MAPを指定して実行します。今のデータはそのままです。</source>
        <translation>Play a MAP you pick. The current data stays as it is.</translation>
    </message>
    <message>
        <source>MAPを指定してリプレイします。DIDファイルが無い場合はなにもしません。</source>
        <translation>Replay a MAP you pick. Nothing happens without its DID file.</translation>
    </message>
    <message>
        <source>ゲームを Wine の中で見つけました：</source>
        <translation>Game found in Wine: </translation>
    </message>
    <message>
        <source>この面のファイル名です。</source>
        <translation>The file name of this stage.</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>一つ前に戻せます。</source>
        <translation>Goes back one step.</translation>
    </message>
    <message>
        <source>部屋</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>小部屋を作ります。</source>
        <translation>Makes a small walled room.</translation>
    </message>
    <message>
        <source>読み込む</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>既存のデータを読み込みます。</source>
        <translation>Loads a stage file.</translation>
    </message>
    <message>
        <source>保存する</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>データをセーブします。</source>
        <translation>Saves the stage.</translation>
    </message>
    <message>
        <source>これを試す</source>
        <translation>Play this</translation>
    </message>
    <message>
        <source>セーブしてから、テストプレイします。</source>
        <translation>Saves, then test-plays the stage.</translation>
    </message>
    <message>
        <source>他を試す</source>
        <translation>Play other</translation>
    </message>
    <message>
        <source>面を選んでプレイします。</source>
        <translation>Plays a stage you pick.</translation>
    </message>
    <message>
        <source>PLAY実況</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>一度解いた面を選んでリプレイします。</source>
        <translation>Replays a stage you solved before.</translation>
    </message>
    <message>
        <source>全体埋め</source>
        <translation>Fill all</translation>
    </message>
    <message>
        <source>エディット面選択中のパーツで埋めます。</source>
        <translation>Fills the stage with the current part.</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flip L/R</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flip U/D</translation>
    </message>
    <message>
        <source>左側を左回転</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>鍵・鍵ブロックは面に一つだけ。</source>
        <translation>One key or key wall per stage.</translation>
    </message>
    <message>
        <source>キャラの出現場所。面に一つだけ。</source>
        <translation>Where the character appears. One per stage.</translation>
    </message>
    <message>
        <source>出口か、出口壁。面に一つだけ。</source>
        <translation>An exit or exit wall. One per stage.</translation>
    </message>
    <message>
        <source>センタリング</source>
        <translation>Centring</translation>
    </message>
    <message>
        <source>これがＯＮの時には、実行時に横方向に中心あわせされます。</source>
        <translation>When on, the game centres the stage horizontally.</translation>
    </message>
    <message>
        <source>終わる</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>エディタを終了します。データは保存しときましょう。</source>
        <translation>Quits the editor. Save your stage first.</translation>
    </message>
    <message>
        <source>今有効なパーツです。</source>
        <translation>The current part.</translation>
    </message>
    <message>
        <source>TINYのみ、面開始時から出口壁が判ります</source>
        <translation>Only in TINY is the exit wall shown from the start</translation>
    </message>
    <message>
        <source>面に埋めこめる作者の名前です。全角文字と半角カナは使えません。</source>
        <translation>The author&apos;s name stored in the stage. Full-width characters and half-width kana cannot be used.</translation>
    </message>
    <message>
        <source>↑全角と半角ｶﾅは使わないでください。</source>
        <translation>↑ No full-width characters or kana.</translation>
    </message>
    <message>
        <source>保存されていない面が残っています。復元しますか？</source>
        <translation>A stage that was not saved is left over. Restore it?</translation>
    </message>
    <message>
        <source>&#x3000;最後の変更: </source>
        <translation>  last changed: </translation>
    </message>
    <message>
        <source>保存されていない変更を、異常終了に備えて残せなくなりました（%1）。早めに保存してください。</source>
        <translation>Unsaved changes can no longer be kept against a crash (%1). Save soon.</translation>
    </message>
    <message>
        <source>作者の名前に全角文字があります。このまま保存しますが、使わないでください。</source>
        <translation>The author&apos;s name holds full-width characters. It is saved as it is, but please do not use them.</translation>
    </message>
    <message>
        <source>作者の名前に半角カナがあります。このまま保存しますが、使わないでください。</source>
        <translation>The author&apos;s name holds half-width kana. It is saved as it is, but please do not use them.</translation>
    </message>
    <message>
        <source>作者の名前に全角文字と半角カナがあります。このまま保存しますが、使わないでください。</source>
        <translation>The author&apos;s name holds full-width characters and half-width kana. It is saved as it is, but please do not use them.</translation>
    </message>
    <message>
        <source>作者の名前の「%1」(U+%2) は面のファイルに保存できない文字です。名前を直してから保存してください。</source>
        <translation>The author&apos;s name holds “%1” (U+%2), a character that a stage file cannot hold. Correct the name, then save.</translation>
    </message>
    <message>
        <source>%1 を書き出しました</source>
        <translation>Wrote %1</translation>
    </message>
</context>
</TS>
