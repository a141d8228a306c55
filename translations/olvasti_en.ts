<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Olvasti</name>
    <message>
        <source>使い方: olvasti [ファイル.n_p]
  ドナーとアクセプタを含む Si や Ge の電子密度、正孔密度、フェルミ準位、
  禁制帯幅を温度の関数として計算するウィンドウを開きます。
  ファイル.n_p を指定すると、メニューの「開く」と同じようにその入力を
  読み込んで計算を始めます。
  -h, --help  この使い方を表示します
  --version   バージョンとライセンスを表示します
  --lang ja|en  表示の言語: ja は日本語、en は英語。省略するとメニューの
                「言語 / Language」で選んだ言語、選んでいなければ日本語
</source>
        <translation>Usage: olvasti [FILE.n_p]
  Opens a window that computes the electron density, the hole density, the
  Fermi level and the band gap of Si or Ge with donors and acceptors as
  functions of temperature.
  With FILE.n_p, it reads the inputs of that file and starts the calculation,
  as the menu&apos;s Open does.
  -h, --help  shows this usage
  --version   shows the version and the licence
  --lang ja|en  the language: ja Japanese, en English. Without it, the one
                chosen in the menu &quot;言語 / Language&quot;, else Japanese
</translation>
    </message>
    <message>
        <source>olvasti: %1 は不明なオプションです。</source>
        <translation>olvasti: unknown option: %1</translation>
    </message>
    <message>
        <source>olvasti: オプションに値は付けられません。</source>
        <translation>olvasti: this option takes no value</translation>
    </message>
    <message>
        <source>olvasti: 開けるファイルは1つだけです。</source>
        <translation>olvasti: only one file can be opened</translation>
    </message>
    <message>
        <source>-j には 1 から %1 までの整数を指定してください。</source>
        <translation>-j takes a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>結果を書き込めませんでした。</source>
        <translation>Could not write the results.</translation>
    </message>
    <message>
        <source>%1 はこのビルドでは使えません（Qt なしでビルドされています）。</source>
        <translation>%1 is not available in this build (built without Qt)</translation>
    </message>
    <message>
        <source>グラフの画像 %1 を書き込めませんでした。</source>
        <translation>Could not write the chart image %1</translation>
    </message>
    <message>
        <source>Olvastiのプログラム</source>
        <translation>Olvasti</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました。</source>
        <translation>An unexpected error occurred</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません。</source>
        <translation>&apos;%1&apos; is not a floating-point number</translation>
    </message>
    <message>
        <source>計算中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>待機中</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>完 了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source> %&#x3000;</source>
        <translation> %</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>終了値を開始値より大きくしてください。</source>
        <translation>Make the end greater than the start</translation>
    </message>
    <message>
        <source>開始値または終了値を1000より大きくしないでください。</source>
        <translation>Keep the start and the end at 1000 or below</translation>
    </message>
    <message>
        <source>増加幅を0より大きくしてください。</source>
        <translation>Make the step greater than 0</translation>
    </message>
    <message>
        <source>開始値を0より大きくしてください。</source>
        <translation>Make the start greater than 0</translation>
    </message>
    <message>
        <source>増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください。</source>
        <translation>The step is too small to raise the temperature. Make the step larger</translation>
    </message>
    <message>
        <source>計算する温度の点が多すぎます（%1 点）。一度に計算できるのは %2 点までです。増加幅を大きくしてください。</source>
        <translation>Too many temperature points to compute (%1 points). At most %2 points can be computed at once. Make the step larger</translation>
    </message>
    <message>
        <source>試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください。</source>
        <translation>No sample is chosen. Choose a sample, or enter values under Details</translation>
    </message>
    <message>
        <source>禁制帯幅 Eg(0)</source>
        <translation>Band gap Eg(0)</translation>
    </message>
    <message>
        <source>係数 α</source>
        <translation>Coefficient α</translation>
    </message>
    <message>
        <source>係数 β</source>
        <translation>Coefficient β</translation>
    </message>
    <message>
        <source>電子の有効質量比 me*/m0</source>
        <translation>Electron effective mass ratio me*/m0</translation>
    </message>
    <message>
        <source>正孔の有効質量比 mh*/m0</source>
        <translation>Hole effective mass ratio mh*/m0</translation>
    </message>
    <message>
        <source>伝導帯の谷の数 Mc</source>
        <translation>Number of conduction band valleys Mc</translation>
    </message>
    <message>
        <source>%1 を0より大きくしてください。</source>
        <translation>Make %1 greater than 0</translation>
    </message>
    <message>
        <source>%1 には有限の値を入れてください。</source>
        <translation>Enter a finite value for %1</translation>
    </message>
    <message>
        <source>T = %1 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。ここで計算を止めました。試料詳細の値を確かめてください。</source>
        <translation>At T = %1 K the results (n, p, EF, Eg) were not finite. The calculation stopped there. Check the values under Details</translation>
    </message>
    <message>
        <source>開始値</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>終了値</source>
        <translation>End</translation>
    </message>
    <message>
        <source>増加幅</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>%1 %2行目の%3</source>
        <translation>%1 list, row %2, %3</translation>
    </message>
    <message>
        <source>密度</source>
        <translation>density</translation>
    </message>
    <message>
        <source>準位</source>
        <translation>level</translation>
    </message>
    <message>
        <source>ドナーは100個までにしてください。</source>
        <translation>Keep the donors to 100 or fewer</translation>
    </message>
    <message>
        <source>アクセプタは100個までにしてください。</source>
        <translation>Keep the acceptors to 100 or fewer</translation>
    </message>
    <message>
        <source>フェルミ・ディラック統計</source>
        <translation>Fermi-Dirac statistics</translation>
    </message>
    <message>
        <source>ボルツマン近似</source>
        <translation>Boltzmann approximation</translation>
    </message>
    <message>
        <source>真性半導体</source>
        <translation>Intrinsic</translation>
    </message>
    <message>
        <source>電子？正孔？</source>
        <translation>Neither</translation>
    </message>
    <message>
        <source>n形半導体</source>
        <translation>n-type</translation>
    </message>
    <message>
        <source>電子</source>
        <translation>Electrons</translation>
    </message>
    <message>
        <source>p形半導体</source>
        <translation>p-type</translation>
    </message>
    <message>
        <source>正孔</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>ドナー</source>
        <translation>Donor</translation>
    </message>
    <message>
        <source>ドナー密度ND</source>
        <translation>Density ND</translation>
    </message>
    <message>
        <source>ドナー準位ΔED</source>
        <translation>Level ΔED</translation>
    </message>
    <message>
        <source>アクセプタ</source>
        <translation>Acceptor</translation>
    </message>
    <message>
        <source>アクセプタ密度NA</source>
        <translation>Density NA</translation>
    </message>
    <message>
        <source>アクセプタ準位ΔEA</source>
        <translation>Level ΔEA</translation>
    </message>
    <message>
        <source>値が入力されていません。</source>
        <translation>No value entered</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>保存しませんでした。</source>
        <translation>Not saved.</translation>
    </message>
    <message>
        <source>ファイルが開けませんでした。</source>
        <translation>Could not open the file.</translation>
    </message>
    <message>
        <source>%1 は大きすぎます。開けるのは 1 MiB までのファイルです。</source>
        <translation>%1 is too large. Files of up to 1 MiB can be opened.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はShift-JISで書けない文字を含んでいます。</source>
        <translation>&apos;%1&apos; has characters that Shift-JIS cannot hold</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は改行などの制御文字を含んでいます。</source>
        <translation>&apos;%1&apos; has a line break or another control character</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は長すぎます。</source>
        <translation>&apos;%1&apos; is too long</translation>
    </message>
    <message>
        <source>%1 の %2 行目には%3が必要ですが、&apos;%4&apos; がありました。</source>
        <translation>Line %2 of %1 should hold %3, but it reads &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>終了してよろしいですか。</source>
        <translation>Do you want to exit?</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>CSV(*.csv)|*.csv</source>
        <translation>CSV file(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>PNG(*.png)|*.png|SVG(*.svg)|*.svg|PDF(*.pdf)|*.pdf</source>
        <translation>PNG image(*.png)|*.png|SVG image(*.svg)|*.svg|PDF document(*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>出力する結果がありません。</source>
        <translation>There are no results to export</translation>
    </message>
    <message>
        <source>CSVを保存できませんでした。</source>
        <translation>Could not save the CSV file.</translation>
    </message>
    <message>
        <source>画像を保存できませんでした。</source>
        <translation>Could not save the image.</translation>
    </message>
    <message>
        <source>画像の形式はファイル名の拡張子（.png、.svg、.pdf）で選んでください。</source>
        <translation>Choose the image format by the file name&apos;s extension: .png, .svg, .pdf</translation>
    </message>
    <message>
        <source>次に起動したときから日本語で表示します。</source>
        <translation>Olvasti will be in English from its next start.</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください（&apos;%1&apos; は使えません）。</source>
        <translation>--lang takes ja or en (&apos;%1&apos; is neither)</translation>
    </message>
    <message>
        <source>温度Ｔ[K]</source>
        <translation>T [K]</translation>
    </message>
    <message>
        <source>フェルミ準位EF[eV]</source>
        <translation>EF [eV]</translation>
    </message>
    <message>
        <source>禁制帯幅Eg[eV]</source>
        <translation>Eg [eV]</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Olvasti</translation>
    </message>
    <message>
        <source>バージョン%1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>np(*.n_p)|*.n_p</source>
        <translation>Olvasti inputs(*.n_p)|*.n_p</translation>
    </message>
    <message>
        <source>電子の有効質量</source>
        <translation>eff. mass of e</translation>
    </message>
    <message>
        <source>正孔の有効質量</source>
        <translation>eff. mass of h</translation>
    </message>
    <message>
        <source>電子の静止質量</source>
        <translation>rest mass of e</translation>
    </message>
    <message>
        <source>伝導帯の等価な谷の数</source>
        <translation>equivalent CB valleys</translation>
    </message>
    <message>
        <source>電子濃度</source>
        <translation>Electrons</translation>
    </message>
    <message>
        <source>正孔濃度</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>EF</translation>
    </message>
    <message>
        <source>バンドギャップ</source>
        <translation>Eg</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>値入れ</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>バンド端と不純物準位を表示</source>
        <translation>Show band edges and impurity levels</translation>
    </message>
    <message>
        <source>ｐｎ判定</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>多数キャリヤ</source>
        <translation>Majority</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ドナーのみ</source>
        <translation>Donors only</translation>
    </message>
    <message>
        <source>アクセプタのみ</source>
        <translation>Acceptors only</translation>
    </message>
    <message>
        <source>ドナーとアクセプタ</source>
        <translation>Donors, acceptors</translation>
    </message>
    <message>
        <source>ドナー,アクセプタ</source>
        <translation>Donors and acceptors</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>温度範囲</source>
        <translation>Temperature range</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>試料選択とドナー、アクセプタの選択</source>
        <translation>Sample, donor and acceptor</translation>
    </message>
    <message>
        <source>試料</source>
        <translation>Si/Ge</translation>
    </message>
    <message>
        <source>試料詳細</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>ドナー１</source>
        <translation>Donor 1</translation>
    </message>
    <message>
        <source>アクセプタ１</source>
        <translation>Acceptor 1</translation>
    </message>
    <message>
        <source>連動</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>デフォルト値</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>デフォルト</source>
        <translation>Default example</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>結果をCSVで保存…</source>
        <translation>Save results as CSV…</translation>
    </message>
    <message>
        <source>グラフを画像で保存…</source>
        <translation>Save chart as image…</translation>
    </message>
    <message>
        <source>ドナー1</source>
        <translation>Donor 1</translation>
    </message>
    <message>
        <source>アクセプタ1</source>
        <translation>Acceptor 1</translation>
    </message>
    <message>
        <source>温度&#x3000;1000/T  [1000/K]</source>
        <translation>Temperature  1000/T  [1000/K]</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>電子濃度の温度依存性</source>
        <translation>Electron density vs. temperature</translation>
    </message>
    <message>
        <source>正孔濃度の温度依存性</source>
        <translation>Hole density vs. temperature</translation>
    </message>
    <message>
        <source>フェルミ準位の温度依存性</source>
        <translation>Fermi level vs. temperature</translation>
    </message>
    <message>
        <source>バンドギャップの温度依存性</source>
        <translation>Band gap vs. temperature</translation>
    </message>
    <message>
        <source>--activation には T1:T2 の形で温度の範囲 [K] を指定してください（0 &lt;= T1 &lt;= T2）。</source>
        <translation>Give --activation a temperature span [K] as T1:T2 (0 &lt;= T1 &lt;= T2)</translation>
    </message>
    <message>
        <source>グラフのタブ（電子濃度・正孔濃度・フェルミ準位・バンドギャップ・イオン化・輸送）を開いてから保存してください。</source>
        <translation>Open a chart tab (Electrons, Holes, EF, Eg, Ionised, Transport) before saving</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>活性化エネルギーを求める範囲を選ぶ</source>
        <translation>Pick a span for the activation energy</translation>
    </message>
    <message>
        <source>Ea = %1 meV (%2–%3 K, %4点)</source>
        <translation>Ea = %1 meV (%2–%3 K, %4 points)</translation>
    </message>
    <message>
        <source>%1: T = %2〜%3 K の範囲に使える点（濃度が正の点）がなく、活性化エネルギーが求まりません。2点以上を含む範囲を選んでください。</source>
        <translation>%1: T = %2 to %3 K holds no usable point (one with a density above zero), so there is no activation energy. Pick a span with two points or more</translation>
    </message>
    <message>
        <source>%1: T = %2〜%3 K の範囲に使える点（濃度が正の点）が 1 点しかなく、活性化エネルギーが求まりません。2点以上を含む範囲を選んでください。</source>
        <translation>%1: T = %2 to %3 K holds only 1 usable point (one with a density above zero), so there is no activation energy. Pick a span with two points or more</translation>
    </message>
    <message>
        <source>%1: T = %2〜%3 K の範囲の点がすべて同じ温度で、活性化エネルギーが求まりません。</source>
        <translation>%1: every point of T = %2 to %3 K has the same temperature, so there is no activation energy</translation>
    </message>
    <message>
        <source>イオン化</source>
        <translation>Ionised</translation>
    </message>
    <message>
        <source>イオン化率の温度依存性</source>
        <translation>Ionised fractions vs. temperature</translation>
    </message>
    <message>
        <source>イオン化率</source>
        <translation>Ionised fraction</translation>
    </message>
    <message>
        <source>GPL-3.0-or-later: 自由に使い、変え、配ることができますが、無保証です。</source>
        <translation>GPL-3.0-or-later: free to use, change and share; no warranty</translation>
    </message>
    <message>
        <source>%1の %2 行目の%3が負なので、0 以上にしてください。</source>
        <translation>%1 list, row %2: the %3 is negative; make it 0 or more.</translation>
    </message>
    <message>
        <source>%1 の %2 行目は長すぎます（1 行は %3 バイトまでです）。</source>
        <translation>Line %2 of %1 is too long (a line holds at most %3 bytes).</translation>
    </message>
    <message>
        <source>%1 の %2 行目 &apos;%3&apos; の行の途中に CR があり、読めません（CR は行末の CR LF にしか使えません）。</source>
        <translation>Line %2 of %1 &apos;%3&apos; cannot be read: it has a CR within the line (a CR may only stand in the CR LF that ends a line).</translation>
    </message>
    <message>
        <source>T = %1 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。</source>
        <translation>At T = %1 K the band gap Eg(T) falls below 0: check Eg(0), α and β under Details.</translation>
    </message>
    <message>
        <source>T = %1 で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。フェルミ・ディラック統計で計算してください。</source>
        <translation>At T = %1, EF lies within 3kT of a band edge, where the Boltzmann approximation fails. Compute with Fermi-Dirac statistics</translation>
    </message>
    <message>
        <source>%1〜%2 K</source>
        <translation>%1–%2 K</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>読む権限がありません</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>パスの途中にフォルダでないものがあります</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>読み取りでエラーが起きました</source>
        <translation>a read error occurred</translation>
    </message>
    <message>
        <source>パイプかソケットで、ファイルではありません</source>
        <translation>it is a pipe or a socket, not a file</translation>
    </message>
    <message>
        <source>試料の見出し（%1）</source>
        <translation>the sample heading (%1)</translation>
    </message>
    <message>
        <source>試料の名前</source>
        <translation>the sample name</translation>
    </message>
    <message>
        <source>ドナーの見出し（%1）</source>
        <translation>the donor heading (%1)</translation>
    </message>
    <message>
        <source>ドナー %1 の名前かアクセプタの見出し</source>
        <translation>the name of donor %1 or the acceptor heading</translation>
    </message>
    <message>
        <source>アクセプタの見出し（%1）</source>
        <translation>the acceptor heading (%1)</translation>
    </message>
    <message>
        <source>ドナー %1 の密度</source>
        <translation>the density of donor %1</translation>
    </message>
    <message>
        <source>ドナー %1 の準位</source>
        <translation>the level of donor %1</translation>
    </message>
    <message>
        <source>アクセプタ %1 の名前か温度設定の見出し</source>
        <translation>the name of acceptor %1 or the temperature heading</translation>
    </message>
    <message>
        <source>温度設定の見出し（%1）</source>
        <translation>the temperature heading (%1)</translation>
    </message>
    <message>
        <source>アクセプタ %1 の密度</source>
        <translation>the density of acceptor %1</translation>
    </message>
    <message>
        <source>アクセプタ %1 の準位</source>
        <translation>the level of acceptor %1</translation>
    </message>
    <message>
        <source>温度の開始値</source>
        <translation>the start temperature</translation>
    </message>
    <message>
        <source>温度の終了値</source>
        <translation>the end temperature</translation>
    </message>
    <message>
        <source>温度の増加幅</source>
        <translation>the temperature step</translation>
    </message>
    <message>
        <source>試料詳細の見出し（%1）</source>
        <translation>the sample details heading (%1)</translation>
    </message>
    <message>
        <source>試料詳細の Eg(0)</source>
        <translation>the sample detail Eg(0)</translation>
    </message>
    <message>
        <source>試料詳細の α</source>
        <translation>the sample detail α</translation>
    </message>
    <message>
        <source>試料詳細の β</source>
        <translation>the sample detail β</translation>
    </message>
    <message>
        <source>試料詳細の me*/m0</source>
        <translation>the sample detail me*/m0</translation>
    </message>
    <message>
        <source>試料詳細の mh*/m0</source>
        <translation>the sample detail mh*/m0</translation>
    </message>
    <message>
        <source>試料詳細の Mc</source>
        <translation>the sample detail Mc</translation>
    </message>
    <message>
        <source>統計の名前（FermiDirac か Boltzmann）</source>
        <translation>the statistics (FermiDirac or Boltzmann)</translation>
    </message>
    <message>
        <source>空行か統計の見出し（%1）</source>
        <translation>a blank line or the statistics heading (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は範囲外です（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。</source>
        <translation>&apos;%1&apos; is out of range (numbers go from -1.8E+308 to 1.8E+308).</translation>
    </message>
    <message>
        <source>%1 を開けませんでした（%2）。</source>
        <translation>Could not open %1 (%2).</translation>
    </message>
    <message>
        <source>%1 の %2 行目の%3 &apos;%4&apos; は範囲外です（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。</source>
        <translation>Line %2 of %1: %3 &apos;%4&apos; is out of range (numbers go from -1.8E+308 to 1.8E+308).</translation>
    </message>
    <message>
        <source>%1 は %2 行しかなく、%3 行目にあるはずの%4がありません。</source>
        <translation>%1 has only %2 lines: line %3 should hold %4.</translation>
    </message>
    <message>
        <source>%1 を確かめてください。</source>
        <translation>Field: %1.</translation>
    </message>
    <message>
        <source>このプログラムでできること</source>
        <translation>What this program does</translation>
    </message>
    <message>
        <source>計算の手順</source>
        <translation>Steps of a calculation</translation>
    </message>
    <message>
        <source>左上で「ドナーのみ」「アクセプタのみ」「ドナーとアクセプタ」のどれかを選びます。</source>
        <translation>At the top left, choose &quot;Donors only&quot;, &quot;Acceptors only&quot; or &quot;Donors, acceptors&quot;.</translation>
    </message>
    <message>
        <source>「ドナー,アクセプタ」の欄に密度 [cm^-3] と準位 [meV] を入れ、「値入れ」タブの「追加」でリストに加えます。「削除」は選んだ行を、選んだ行がなければ最後の行を取り除きます。ドナーとアクセプタはそれぞれ 100 行まで入れられます。</source>
        <translation>Enter the density [cm^-3] and the level [meV] under &quot;Donors and acceptors&quot;, and press &quot;Add&quot; on the &quot;Inputs&quot; tab to add them to a list. &quot;Delete&quot; takes the selected rows away, or the last row when none is selected. Each list holds up to 100 rows.</translation>
    </message>
    <message>
        <source>「温度範囲」に開始値、終了値、増加幅を K で入れます。開始値は 0 より大きく、開始値と終了値は 1000 K までです。</source>
        <translation>Enter the start, the end and the step of the &quot;Temperature range&quot; in K. The start must be above 0, and the start and the end at most 1000 K.</translation>
    </message>
    <message>
        <source>「実行」で計算を始めます。計算中は「一時停止」「再開」「中止」が使えます。「クリア」は今の結果とリストを空にします。残した結果は残ります。</source>
        <translation>&quot;Run&quot; starts the calculation; while it runs, &quot;Pause&quot;, &quot;Go on&quot; and &quot;Abort&quot; control it. &quot;Clear&quot; empties the current results and the lists; kept results stay.</translation>
    </message>
    <message>
        <source>「試料詳細」にチェックを入れると、禁制帯幅の式 Eg(T) = Eg(0) − αT²/(T+β) の定数、有効質量比、伝導帯の谷の数を見て、書き換えることができます。</source>
        <translation>Tick &quot;Details&quot; to see and change the constants of the band gap Eg(T) = Eg(0) − αT²/(T+β), the effective mass ratios and the number of conduction band valleys.</translation>
    </message>
    <message>
        <source>結果の見方</source>
        <translation>Reading the results</translation>
    </message>
    <message>
        <source>「電子濃度」「正孔濃度」「フェルミ準位」「バンドギャップ」の各タブは、その量を 1000/T に対して描きます。「結果」タブは各温度の値の表と、p/n の判定と多数キャリヤです。</source>
        <translation>The tabs for the electron density, the hole density, the Fermi level and the band gap draw each quantity against 1000/T. The &quot;Results&quot; tab lists the values at every temperature, with the conduction type and the majority carrier.</translation>
    </message>
    <message>
        <source>「イオン化」タブは、リストの各ドナーと各アクセプタのイオン化率を 1000/T に対して描きます。</source>
        <translation>The &quot;Ionised&quot; tab draws the ionised fraction of every donor and acceptor in the lists against 1000/T.</translation>
    </message>
    <message>
        <source>グラフはマウスのホイールで拡大・縮小し、ドラッグで動かせます。ダブルクリックで元の範囲に戻ります。「フェルミ準位」タブでは、バンド端と不純物準位を重ねて描けます。</source>
        <translation>The charts zoom with the mouse wheel and move when dragged; a double-click returns them to their whole range. The EF tab can draw the band edges and the impurity levels over the curve.</translation>
    </message>
    <message>
        <source>電子濃度と正孔濃度のグラフで、Shift キーを押しながらドラッグするか、右クリックの「活性化エネルギーを求める範囲を選ぶ」で範囲を選ぶと、その範囲の点から活性化エネルギー Ea を求めて示します。</source>
        <translation>On the electron and hole density charts, drag with Shift held, or use the right-click item to choose a span for the activation energy: the chart shows the activation energy Ea fitted to the points of the span.</translation>
    </message>
    <message>
        <source>表で選んだ部分は Ctrl+C でコピーできます。</source>
        <translation>Ctrl+C copies the cells selected in a table.</translation>
    </message>
    <message>
        <source>「オプション」→「統計」で、ボルツマン近似（既定）とフェルミ・ディラック統計のどちらで計算するかを選びます。不純物の多い縮退した試料にはフェルミ・ディラック統計が必要です。ボルツマン近似で EF がバンド端から 3kT 以内に入る温度があると、計算のあとに警告が出て、フェルミ準位のグラフのその範囲に色が付きます。</source>
        <translation>&quot;Options&quot; → &quot;Statistics&quot; chooses between the Boltzmann approximation (the default) and Fermi-Dirac statistics. A degenerate sample, heavily doped, needs Fermi-Dirac statistics. When EF comes within 3kT of a band edge in a Boltzmann run, a warning follows the run and the Fermi level chart shades those temperatures.</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>「ファイル」→「保存」で入力を .n_p ファイルに書き、「開く」でそれを読み込んで計算し直します。</source>
        <translation>&quot;File&quot; → &quot;Save&quot; writes the inputs to a .n_p file; &quot;Open&quot; reads one back and calculates again.</translation>
    </message>
    <message>
        <source>「結果」→「この結果を残す」（Ctrl+K）で今の結果を残すと、次からの計算の下にその色で描かれ、凡例に名前が出ます。「残した結果…」で表示と非表示、名前、色、削除を選び、「入力に戻す」でその結果の入力をウィンドウに戻せます。</source>
        <translation>&quot;Results&quot; → &quot;Keep this result&quot; (Ctrl+K) keeps the current results: they stay drawn in their own colour under the runs that follow, named in a legend. &quot;Kept results…&quot; shows or hides, renames, recolours and removes them, and &quot;Restore inputs&quot; puts a kept result&apos;s inputs back into the window.</translation>
    </message>
    <message>
        <source>「結果」→「比較用に開く…」は選んだいくつもの .n_p ファイルを裏で計算し、残した結果として並べます。残した結果の点も計算できる点の数に数えます。</source>
        <translation>&quot;Results&quot; → &quot;Open to compare…&quot; calculates several .n_p files in the background and keeps each as a kept result. The points of kept results count toward the number of points a run may have.</translation>
    </message>
    <message>
        <source>「エクスポート」で、最後の計算の結果を CSV に、開いているタブのグラフを PNG、SVG、PDF の画像に保存します。画像には表示中の残した結果も描かれます。「表示中の結果をすべてCSVで保存…」は、表示中の結果をすべて、先頭に run の欄を付けた1つの CSV に書きます。</source>
        <translation>&quot;Export&quot; saves the results of the last run as CSV, and the chart of the tab in view as a PNG, SVG or PDF image, with the kept results shown. &quot;Save all shown results as CSV…&quot; writes every shown result into one CSV whose first column, run, names the result.</translation>
    </message>
    <message>
        <source>「オプション」→「デフォルト値」は入力を既定の値に戻し、「デフォルト」は Si に Sb と B を加えた例を計算します。</source>
        <translation>&quot;Options&quot; → &quot;Default values&quot; puts the built-in values back into the inputs; &quot;Default example&quot; calculates the example of Si with Sb and B.</translation>
    </message>
    <message>
        <source>「言語 / Language」で表示の言語（日本語か English）を選びます。次に起動したときからその言語になります。</source>
        <translation>&quot;言語 / Language&quot; chooses the language (Japanese or English); it takes effect at the next start.</translation>
    </message>
    <message>
        <source>「ヘルプ」→「バージョン」はバージョンとライセンスを示します。</source>
        <translation>&quot;Help&quot; → &quot;Version&quot; shows the version and the licence.</translation>
    </message>
    <message>
        <source>設定を既定に戻す</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>統計の選択、ウィンドウの位置と大きさ、最後に使ったフォルダ、グラフのメニューの設定と画像の大きさを既定に戻してよろしいですか。</source>
        <translation>Reset the statistics chosen, the window&apos;s place and size, the last folders used, the chart menus&apos; options and the image size to their defaults?</translation>
    </message>
    <message>
        <source>計算中ですが、計算を中止して閉じてよろしいですか。</source>
        <translation>A calculation is in progress. Stop it and close the window?</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>計算(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>一時停止／再開</source>
        <translation>Pause / resume</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>エクスポート(&amp;X)</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>画像の大きさ</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>幅 [px]</source>
        <translation>Width [px]</translation>
    </message>
    <message>
        <source>高さ [px]</source>
        <translation>Height [px]</translation>
    </message>
    <message>
        <source>解像度 [dpi]</source>
        <translation>Resolution [dpi]</translation>
    </message>
    <message>
        <source>幅と高さは %1〜%2 ピクセルの整数にしてください。</source>
        <translation>Give the width and the height as whole numbers of pixels from %1 to %2.</translation>
    </message>
    <message>
        <source>解像度は %1〜%2 dpi の整数にしてください。</source>
        <translation>Give the resolution as a whole number of dpi from %1 to %2.</translation>
    </message>
    <message>
        <source>画像をクリップボードにコピー</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>表示を元に戻す</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>縦軸を対数目盛にする</source>
        <translation>Logarithmic y axis</translation>
    </message>
    <message>
        <source>軸の範囲を指定…</source>
        <translation>Axis ranges…</translation>
    </message>
    <message>
        <source>上に温度 T [K] の軸を表示</source>
        <translation>Temperature axis T [K] on top</translation>
    </message>
    <message>
        <source>%1 未満の値を描かない…</source>
        <translation>Hide values below %1…</translation>
    </message>
    <message>
        <source>軸の範囲</source>
        <translation>Axis ranges</translation>
    </message>
    <message>
        <source>x の下限</source>
        <translation>x from</translation>
    </message>
    <message>
        <source>x の上限</source>
        <translation>x to</translation>
    </message>
    <message>
        <source>y の下限</source>
        <translation>y from</translation>
    </message>
    <message>
        <source>y の上限</source>
        <translation>y to</translation>
    </message>
    <message>
        <source>描かない値の下限</source>
        <translation>Floor of the values drawn</translation>
    </message>
    <message>
        <source>下限 [%1]</source>
        <translation>Floor [%1]</translation>
    </message>
    <message>
        <source>%1 の &apos;%2&apos; は数ではありません。</source>
        <translation>%1: &apos;%2&apos; is not a number.</translation>
    </message>
    <message>
        <source>%1 は %2 より小さくしてください。</source>
        <translation>Make %1 less than %2.</translation>
    </message>
    <message>
        <source>x の下限は %1 以上にしてください。</source>
        <translation>Make x from %1 or more.</translation>
    </message>
    <message>
        <source>縦軸が対数目盛のときは y の下限を正の数にしてください。</source>
        <translation>On a logarithmic y axis, make y from a positive number.</translation>
    </message>
    <message>
        <source>この範囲は広すぎるか狭すぎて表示できません。</source>
        <translation>This range is too wide or too narrow to show.</translation>
    </message>
    <message>
        <source>下限には正の数を指定してください。</source>
        <translation>Give the floor as a positive number.</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>停止: T = %1 K で結果が有限の値になりませんでした</source>
        <translation>Stopped: results not finite at T = %1 K</translation>
    </message>
    <message>
        <source>%1 点の計算には約 %2かかりますが、続けてよろしいですか。</source>
        <translation>Computing %1 points takes about %2. Go on?</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>%1 分</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 時間</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>Ea = %1 meV (%2–%3 K, %4点)
2点は必ず直線に乗るので、目安にすぎません。</source>
        <translation>Ea = %1 meV (%2–%3 K, %4 points)
Two points always lie on a line: a rough guide only.</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 の計算を続けられませんでした（%2）。</source>
        <translation>Could not go on computing %1 (%2).</translation>
    </message>
    <message>
        <source>残した結果</source>
        <translation>Kept results</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>入力に戻す</source>
        <translation>Restore inputs</translation>
    </message>
    <message>
        <source>すべて削除</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>残した結果はありません。</source>
        <translation>No results are kept.</translation>
    </message>
    <message>
        <source>色 %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>残した結果と合わせると %1 点になり、上限の %2 点を超えるので、残した結果をすべて削除して計算しますか。</source>
        <translation>With the kept results the points come to %1, over the limit of %2. Delete all kept results and run?</translation>
    </message>
    <message>
        <source>残す結果がありません。先に計算してください。</source>
        <translation>There is no result to keep. Run a calculation first.</translation>
    </message>
    <message>
        <source>残せる結果は %1 件までなので、残した結果を削除してからにしてください。</source>
        <translation>At most %1 results can be kept; delete kept results first.</translation>
    </message>
    <message>
        <source>残した結果をすべて削除しますか？</source>
        <translation>Delete all kept results?</translation>
    </message>
    <message>
        <source>残した結果の削除</source>
        <translation>Delete kept results</translation>
    </message>
    <message>
        <source>比較用に計算しています…</source>
        <translation>Computing the files to compare…</translation>
    </message>
    <message>
        <source>比較用に開く</source>
        <translation>Open to compare</translation>
    </message>
    <message>
        <source>%1 は残した結果と合わせると点の上限 %2 を超えるので、残しませんでした。</source>
        <translation>%1 was not kept: with the kept results it would exceed the limit of %2 points.</translation>
    </message>
    <message>
        <source>結果(&amp;K)</source>
        <translation>Res&amp;ults</translation>
    </message>
    <message>
        <source>この結果を残す</source>
        <translation>Keep this result</translation>
    </message>
    <message>
        <source>残した結果…</source>
        <translation>Kept results…</translation>
    </message>
    <message>
        <source>比較用に開く…</source>
        <translation>Open to compare…</translation>
    </message>
    <message>
        <source>残した結果をすべて削除</source>
        <translation>Delete all kept results</translation>
    </message>
    <message>
        <source>表示中の結果をすべてCSVで保存…</source>
        <translation>Save all shown results as CSV…</translation>
    </message>
    <message>
        <source>--hall-factor には正の有限の数を指定してください。</source>
        <translation>Give --hall-factor a positive finite number.</translation>
    </message>
    <message>
        <source>%1 の試料は組み込みの材料（Si, Ge）ではなく移動度のモデルがないので、輸送の欄は空です。</source>
        <translation>The sample of %1 is no built-in material (Si, Ge) and has no mobility model: its transport cells are empty.</translation>
    </message>
    <message>
        <source>抵抗率 ρ</source>
        <translation>Resistivity ρ</translation>
    </message>
    <message>
        <source>抵抗率の温度依存性</source>
        <translation>Resistivity vs. temperature</translation>
    </message>
    <message>
        <source>導電率 σ</source>
        <translation>Conductivity σ</translation>
    </message>
    <message>
        <source>導電率の温度依存性</source>
        <translation>Conductivity vs. temperature</translation>
    </message>
    <message>
        <source>移動度 μn, μp</source>
        <translation>Mobility μn, μp</translation>
    </message>
    <message>
        <source>移動度の温度依存性</source>
        <translation>Mobility vs. temperature</translation>
    </message>
    <message>
        <source>ホール係数 |R_H|</source>
        <translation>Hall coefficient |R_H|</translation>
    </message>
    <message>
        <source>ホール係数の温度依存性</source>
        <translation>Hall coefficient vs. temperature</translation>
    </message>
    <message>
        <source>輸送</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>表示する量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>ホール因子 r_H</source>
        <translation>Hall factor r_H</translation>
    </message>
    <message>
        <source>定数を入力した試料には移動度のモデルがないので、
輸送の量は描けません（Si か Ge を選ぶと描けます）。</source>
        <translation>A sample of typed constants has no mobility model,
so no transport quantity can be drawn (choose Si or Ge).</translation>
    </message>
    <message>
        <source>ホール因子 r_H には正の数を入れてください。</source>
        <translation>Enter a positive number as the Hall factor r_H.</translation>
    </message>
    <message>
        <source>「輸送」タブは、抵抗率 ρ、導電率 σ、電子と正孔の移動度 μn と μp、ホール係数の大きさ |R_H| のうち「表示する量」で選んだものを 1000/T に対して描きます。移動度は、Si では Arora ら (1982) の式、Ge では格子散乱の移動度 (Prince 1953、温度の指数は Jacoboni ら 1981 と Ottaviani ら 1973) に Hilsum (1974) の不純物濃度依存性を掛けた式で、各温度でイオン化している不純物の密度から求めます。</source>
        <translation>The &quot;Transport&quot; tab draws the quantity chosen under &quot;Quantity&quot; against 1000/T: the resistivity ρ, the conductivity σ, the mobilities μn and μp of electrons and holes, or the magnitude |R_H| of the Hall coefficient. The mobilities follow from the density of the impurities ionised at each temperature: for Si by the formula of Arora et al. (1982), for Ge by the lattice mobility (Prince 1953, with the temperature exponents of Jacoboni et al. 1981 and Ottaviani et al. 1973) times Hilsum&apos;s (1974) doping dependence.</translation>
    </message>
    <message>
        <source>ホール係数は R_H = r_H (p μp² − n μn²) / (q (p μp + n μn)²) で、正の範囲（正孔が優勢）と負の範囲（電子が優勢）を別の色で描くので、符号の変わる温度がわかります。「ホール因子 r_H」で係数 r_H を変えられます（既定は 1）。定数を入力した試料には移動度のモデルがないので、輸送の量は描きません。</source>
        <translation>The Hall coefficient is R_H = r_H (p μp² − n μn²) / (q (p μp + n μn)²). Where it is positive (holes prevail) and where it is negative (electrons prevail) it is drawn in different colours, so the temperature where its sign changes shows. &quot;Hall factor r_H&quot; sets the factor r_H (1 by default). A sample of typed constants has no mobility model, so no transport quantity is drawn for it.</translation>
    </message>
    <message>
        <source>%1 には見出しの行がありません。</source>
        <translation>%1 has no header line.</translation>
    </message>
    <message>
        <source>%1 には測定点の行がありません。</source>
        <translation>%1 has no rows of measured points.</translation>
    </message>
    <message>
        <source>%1 の %2 行目の見出しに温度の列（T_K または T）がありません。</source>
        <translation>The header on line %2 of %1 has no temperature column (T_K or T).</translation>
    </message>
    <message>
        <source>%1 の %2 行目の見出しに測定値の列（n_cm3、p_cm3、rho_ohm_cm、hall_cm3_C のどれか）がありません。</source>
        <translation>The header on line %2 of %1 has no column of measured values (one of n_cm3, p_cm3, rho_ohm_cm, hall_cm3_C).</translation>
    </message>
    <message>
        <source>%1 の %2 行目 %3 列目の見出し %4 は %5 列目と同じ量なので、どちらかを消してください。</source>
        <translation>The heading %4 in column %3 on line %2 of %1 is the same quantity as column %5; remove one of them.</translation>
    </message>
    <message>
        <source>%1 の %2 行目 %3 列目が引用符で始まっていますが、引用符で囲んだ欄は読めません。</source>
        <translation>Column %3 on line %2 of %1 starts with a quote, but quoted fields cannot be read.</translation>
    </message>
    <message>
        <source>%1 の %2 行目には %3 列ありますが、見出しは %4 列です。</source>
        <translation>Line %2 of %1 has %3 columns, but the header has %4.</translation>
    </message>
    <message>
        <source>%1 の %2 行目 %3 列目（%4）の &apos;%5&apos; は数ではありません。</source>
        <translation>&apos;%5&apos; in column %3 (%4) on line %2 of %1 is not a number.</translation>
    </message>
    <message>
        <source>%1 の %2 行目 %3 列目（%4）の温度が 0 以下なので、0 より大きくしてください。</source>
        <translation>The temperature in column %3 (%4) on line %2 of %1 is not above 0; make it greater than 0.</translation>
    </message>
    <message>
        <source>%1 の %2 行目 %3 列目（%4）の値が負なので、0 以上にしてください。</source>
        <translation>The value in column %3 (%4) on line %2 of %1 is negative; make it 0 or more.</translation>
    </message>
    <message>
        <source>%1 の %2 行目 %3 列目（%4）の不確かさが空か 0 以下なので、0 より大きい数を入れてください。</source>
        <translation>The uncertainty in column %3 (%4) on line %2 of %1 is empty or not above 0; enter a number greater than 0.</translation>
    </message>
    <message>
        <source>%1 の %2 行目で測定点が %3 点を超えたので、点を減らしてください。</source>
        <translation>%1 has more than %3 measured points at line %2; use fewer points.</translation>
    </message>
    <message>
        <source>%1 は大きすぎます。読める測定データは 64 MiB までのファイルです。</source>
        <translation>%1 is too large: measured data can be read from files of up to 64 MiB.</translation>
    </message>
    <message>
        <source>残した結果と測定データをすべて削除しますか？</source>
        <translation>Remove all kept results and measured data?</translation>
    </message>
    <message>
        <source>測定データ(*.csv *.txt *.dat *.tsv)|*.csv;*.txt;*.dat;*.tsv|すべてのファイル(*)|*</source>
        <translation>Measured data(*.csv *.txt *.dat *.tsv)|*.csv;*.txt;*.dat;*.tsv|All files(*)|*</translation>
    </message>
    <message>
        <source>測定データは %1 件までしか開けないので、%2 は開きませんでした。</source>
        <translation>At most %1 measured data sets can be open, so %2 was not opened.</translation>
    </message>
    <message>
        <source>測定データを開く…</source>
        <translation>Open measured data…</translation>
    </message>
    <message>
        <source>「結果」→「測定データを開く…」は、見出しの行のある表（コンマ、タブか空白で区切る）を読み、その点を印でグラフに重ねます。T_K の列と、n_cm3、p_cm3、rho_ohm_cm、hall_cm3_C のどれかの列（それぞれ _err を付けた不確かさの列も）を読み、n は電子濃度、p は正孔濃度、ρ と R_H は「輸送」タブのその量に描きます。測定データは「残した結果…」にファイルの名前と「（測定）」で並び、表示と非表示、色、削除を選べます。</source>
        <translation>&quot;Results&quot; → &quot;Open measured data…&quot; reads a table with a header line (separated by commas, tabs or blanks) and draws its points as markers over the charts. It reads the T_K column and any of the columns n_cm3, p_cm3, rho_ohm_cm and hall_cm3_C (each with an uncertainty column ending in _err): n goes on the electron density chart, p on the hole density chart, ρ and R_H on the &quot;Transport&quot; tab when that quantity is shown. Measured data are listed in &quot;Kept results…&quot; by the file&apos;s name with &quot;(measured)&quot;, where they can be shown or hidden, coloured and removed.</translation>
    </message>
    <message>
        <source>%1（測定）</source>
        <translation>%1 (measured)</translation>
    </message>
    <message>
        <source>--free の %1 はパラメータの名前ではないので、donor1.density, donor1.level, acceptor1.density, acceptor1.level のように書いてください。</source>
        <translation>%1 in --free is not a parameter name; write names such as donor1.density, donor1.level, acceptor1.density, acceptor1.level.</translation>
    </message>
    <message>
        <source>χ²/自由度 = %1（測定値 %2 個、開始値 %3 通り、反復 %4 回）。</source>
        <translation>χ²/dof = %1 (%2 measured values, %3 starts, %4 iterations).</translation>
    </message>
    <message>
        <source>相関行列（%1 の順）:</source>
        <translation>Correlation matrix (in the order %1):</translation>
    </message>
    <message>
        <source>フィットで動かすパラメータを一つ以上選んでください。</source>
        <translation>Choose at least one parameter for the fit to move.</translation>
    </message>
    <message>
        <source>%1 に当たる行がリストにないので、フィットできません。</source>
        <translation>The lists have no row for %1, so the fit cannot run.</translation>
    </message>
    <message>
        <source>%1 が二度選ばれています。</source>
        <translation>%1 is chosen twice.</translation>
    </message>
    <message>
        <source>試料に移動度のモデルがないので、抵抗率とホール係数の測定値には合わせられません（Si か Ge を選んでください）。</source>
        <translation>The sample has no mobility model, so the fit cannot use measured resistivity or Hall coefficients (choose Si or Ge).</translation>
    </message>
    <message>
        <source>測定値が %1 個で、動かすパラメータの %2 個より多くないので、フィットできません。</source>
        <translation>There are %1 measured values, no more than the %2 parameters to move, so the fit cannot run.</translation>
    </message>
    <message>
        <source>T = %2 K の %1 が 0 なので、対数でフィットできません。</source>
        <translation>%1 at T = %2 K is 0, which cannot be fitted on a log scale.</translation>
    </message>
    <message>
        <source>測定データの温度で禁制帯幅が 0 以下になるので、準位をフィットできません。</source>
        <translation>The band gap falls to 0 or below at a temperature of the measured data, so levels cannot be fitted.</translation>
    </message>
    <message>
        <source>フィットが収束しませんでした（%1 回の反復）。</source>
        <translation>The fit did not converge (%1 iterations).</translation>
    </message>
    <message>
        <source>測定データでは %1 が決まらないので、固定するかデータを増やしてください。</source>
        <translation>The measured data do not determine %1; fix it or add data.</translation>
    </message>
    <message>
        <source>フィットを中止しました。</source>
        <translation>The fit was cancelled.</translation>
    </message>
    <message>
        <source>合わせる測定データがないので、先に「測定データを開く…」で読み込んでください。</source>
        <translation>There are no measured data to fit to: open some first with &quot;Open measured data…&quot;.</translation>
    </message>
    <message>
        <source>リストにドナーもアクセプタもないので、合わせるパラメータがありません。</source>
        <translation>The lists hold no donor and no acceptor, so there is nothing to fit.</translation>
    </message>
    <message>
        <source>自由にするパラメータにチェックを入れてください。</source>
        <translation>Tick the parameters to set free.</translation>
    </message>
    <message>
        <source>リストの行が変わったので、自由にするパラメータを選び直してください。</source>
        <translation>The lists&apos; rows have changed: tick the parameters to set free again.</translation>
    </message>
    <message>
        <source>合わせた値をリストに書きました。</source>
        <translation>The fitted values are written into the lists.</translation>
    </message>
    <message>
        <source>%1 の密度 [cm^-3]</source>
        <translation>%1 density [cm^-3]</translation>
    </message>
    <message>
        <source>%1 の準位 [meV]</source>
        <translation>%1 level [meV]</translation>
    </message>
    <message>
        <source>ドーピングを測定値に合わせる…</source>
        <translation>Fit the doping to measured data…</translation>
    </message>
    <message>
        <source>「結果」→「ドーピングを測定値に合わせる…」は、選んだ測定データに合うように、チェックを入れたドナーとアクセプタの密度と準位を、ほかの入力はそのままで最小二乗法（Levenberg–Marquardt 法、いくつかの初期値から）で動かします。n、p、ρ、|R_H| の対数の残差を不確かさで重み付けします。値と標準誤差、相関、χ²/自由度、残差のグラフを示し、「入力に反映」でその値をリストに書きます。</source>
        <translation>&quot;Results&quot; → &quot;Fit the doping to measured data…&quot; moves the densities and levels of the donors and acceptors you tick, all other inputs as they are, until the model matches the measured set chosen, by least squares (the Levenberg–Marquardt method, from several starts). The residuals of the logarithms of n, p, ρ and |R_H| are weighted by their uncertainties. It shows each value with its standard error, the correlations, χ²/dof and a chart of the residuals; &quot;Write to inputs&quot; puts the values into the lists.</translation>
    </message>
    <message>
        <source>ドーピングを測定値に合わせる</source>
        <translation>Fit the doping to measured data</translation>
    </message>
    <message>
        <source>測定データ</source>
        <translation>Measured data</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>標準誤差</source>
        <translation>Std. error</translation>
    </message>
    <message>
        <source>合わせる</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>入力に反映</source>
        <translation>Write to inputs</translation>
    </message>
    <message>
        <source>相関</source>
        <translation>Correlations</translation>
    </message>
    <message>
        <source>残差 / 不確かさ</source>
        <translation>Residual / uncertainty</translation>
    </message>
    <message>
        <source>決まらない</source>
        <translation>not determined</translation>
    </message>
    <message>
        <source>χ²/自由度 = %1（%2 個の測定値、%3 通りの初期値から）</source>
        <translation>χ²/dof = %1 (%2 measured values, from %3 starts)</translation>
    </message>
    <message>
        <source>合わせています…</source>
        <translation>Fitting…</translation>
    </message>
    <message>
        <source>--material の %1 は材料ライブラリにないので、%2 のどれかを指定してください。</source>
        <translation>--material: %1 is not in the material library; give one of %2.</translation>
    </message>
    <message>
        <source>%1 の %2 行目は JSON として読めません。</source>
        <translation>%1, line %2: this is not valid JSON.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: 材料の一覧 materials（[ ]）がありません。</source>
        <translation>%1, line %2: there is no list of materials (materials: [ ]).</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 が { } で囲んだ項目になっていません。</source>
        <translation>%1, line %2: %3 is not an entry in { }.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 に欄 %4 がありません。</source>
        <translation>%1, line %2: %3 has no field %4.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 は読めない欄なので、消すか名前を直してください。</source>
        <translation>%1, line %2: the field %4 of %3 is not one the program reads; remove it or correct its name.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 が有限の数ではありません。</source>
        <translation>%1, line %2: the field %4 of %3 is not a finite number.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 が空でない文字列ではありません。</source>
        <translation>%1, line %2: the field %4 of %3 is not a non-empty text.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 が一覧（[ ]）ではありません。</source>
        <translation>%1, line %2: the field %4 of %3 is not a list ([ ]).</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 が 0 以下なので、0 より大きくしてください。</source>
        <translation>%1, line %2: the field %4 of %3 is 0 or below; make it greater than 0.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 が負なので、0 以上にしてください。</source>
        <translation>%1, line %2: the field %4 of %3 is negative; make it 0 or more.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 が 1 以上の整数ではありません。</source>
        <translation>%1, line %2: the field %4 of %3 is not a whole number of 1 or more.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 mobility の %4 は Si, Ge, none のどれでもありません。</source>
        <translation>%1, line %2: the mobility %4 of %3 is none of Si, Ge and none.</translation>
    </message>
    <message>
        <source>%1 の %2 行目: 材料の名前 %3 は前にもあります。</source>
        <translation>%1, line %2: the material name %3 is used before.</translation>
    </message>
    <message>
        <source>T = %1 で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立たないので、フェルミ・ディラック統計に高濃度効果（準位の低下）を加えて計算してください。</source>
        <translation>At T = %1, EF lies within 3kT of a band edge, where the Boltzmann approximation fails. Compute with Fermi-Dirac statistics and the heavy-doping effects (level lowering)</translation>
    </message>
    <message>
        <source>不純物の密度 %1 cm^-3 は Mott 密度 %2 cm^-3 を超えるので、準位を固定した結果は金属的な実際の試料と合わず、高濃度効果（準位の低下）を入れて計算する必要があります。</source>
        <translation>An impurity density of %1 cm^-3 is above the Mott density of %2 cm^-3: results with fixed levels do not match the real, metallic sample; compute with the heavy-doping effects (level lowering)</translation>
    </message>
    <message>
        <source>高濃度効果の名前（LevelLowering と GapNarrowing の一方か両方）</source>
        <translation>the heavy-doping effects (LevelLowering, GapNarrowing or both)</translation>
    </message>
    <message>
        <source>%1 は高濃度効果を入れて計算するファイルなので、--fit には使えません。</source>
        <translation>%1 is computed with heavy-doping effects, so it cannot be used with --fit</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 gapNarrowing の model %4 は Slotboom-de Graaff, Jain-Roulston のどちらでもありません。</source>
        <translation>%1, line %2: the model %4 of the gapNarrowing field of %3 is neither Slotboom-de Graaff nor Jain-Roulston</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の欄 %4 が 3 つの有限の数 [A, B, C] の一覧ではありません。</source>
        <translation>%1, line %2: the field %4 of %3 is not a list of three finite numbers [A, B, C]</translation>
    </message>
    <message>
        <source>試料 %1 には禁制帯幅縮小のモデルがないので、禁制帯幅は縮めずに計算しました。</source>
        <translation>The sample %1 has no band-gap narrowing law, so the gap was computed without narrowing</translation>
    </message>
    <message>
        <source>準位低下</source>
        <translation>Level lowering</translation>
    </message>
    <message>
        <source>禁制帯幅縮小</source>
        <translation>Gap narrowing</translation>
    </message>
    <message>
        <source>高濃度効果を入れた計算にはドーピングを合わせられないので、オプションの高濃度効果を切ってから合わせてください。</source>
        <translation>The doping cannot be fitted to a calculation with heavy-doping effects: turn Options → Heavy doping off, then fit</translation>
    </message>
    <message>
        <source>高濃度効果</source>
        <translation>Heavy doping</translation>
    </message>
    <message>
        <source>「オプション」→「高濃度効果」の「準位低下」は不純物の準位を密度とともに下げ、Mott 密度を超えると不純物を常にイオン化したものとします。「禁制帯幅縮小」は禁制帯幅をドーピングとともに縮めます（Si は Slotboom と de Graaff、Ge と GaAs は Jain と Roulston の式）。どちらも既定では切ってあり、入れるとグラフの題に出ます。準位を固定したまま Mott 密度を超える試料を計算すると、計算のあとにそう警告します。バンドは放物線、有効質量は温度によらないものとし、準位低下なしでは不純物帯を考えません。</source>
        <translation>&quot;Level lowering&quot; under Options → Heavy doping lowers the impurity levels with the density and counts the impurities as always ionised above the Mott density. &quot;Gap narrowing&quot; narrows the band gap with the doping (Slotboom and de Graaff for Si, Jain and Roulston for Ge and GaAs). Both are off by default; when on, the chart titles name them. A sample above the Mott density computed with fixed levels gets a warning after the run. Bands are parabolic, effective masses do not depend on temperature, and without level lowering there is no impurity band.</translation>
    </message>
    <message>
        <source>%1 の材料 %2 は組み込みの材料と同じ名前なので、読み込みません。</source>
        <translation>%1: the material %2 has the name of a built-in material, so it is not loaded.</translation>
    </message>
    <message>
        <source>%1 の材料 %2 は %3 にもあるので、読み込みません。</source>
        <translation>%1: the material %2 is also in %3, so it is not loaded.</translation>
    </message>
    <message>
        <source>材料…</source>
        <translation>Materials…</translation>
    </message>
    <message>
        <source>材料 %1 を削除してよろしいですか。</source>
        <translation>Remove the material %1?</translation>
    </message>
    <message>
        <source>材料の削除</source>
        <translation>Remove material</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>組み込みの材料なので変えられません。複製すると、複製を編集できます。</source>
        <translation>A built-in material cannot be changed. Duplicate it to edit the copy.</translation>
    </message>
    <message>
        <source>ユーザーの材料（%1）</source>
        <translation>User material (%1)</translation>
    </message>
    <message>
        <source>Eg0 [eV]</source>
        <translation>Eg0 [eV]</translation>
    </message>
    <message>
        <source>α [1e-4 eV/K]</source>
        <translation>α [1e-4 eV/K]</translation>
    </message>
    <message>
        <source>β [K]</source>
        <translation>β [K]</translation>
    </message>
    <message>
        <source>me*/m0（谷一つ）</source>
        <translation>me*/m0 (one valley)</translation>
    </message>
    <message>
        <source>mh*/m0</source>
        <translation>mh*/m0</translation>
    </message>
    <message>
        <source>谷の数</source>
        <translation>Valleys</translation>
    </message>
    <message>
        <source>比誘電率</source>
        <translation>Relative permittivity</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>準位 [meV]</source>
        <translation>Level [meV]</translation>
    </message>
    <message>
        <source>出典</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>移動度のモデル</source>
        <translation>Mobility model</translation>
    </message>
    <message>
        <source>行を追加</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>試料 &quot;%1&quot; はライブラリにないので、ファイルの定数を使います。</source>
        <translation>Sample &quot;%1&quot; is not in the library; the file&apos;s constants are used.</translation>
    </message>
    <message>
        <source>Si、Ge や材料ライブラリのほかの材料の試料にドナーとアクセプタを加えたときの電子密度 n(T)、正孔密度 p(T)、フェルミ準位 EF(T)、禁制帯幅 Eg(T) を、指定した温度の範囲で計算します。各温度で n 形・p 形・真性半導体のどれかを判定し、多数キャリヤを示します。</source>
        <translation>For a sample of Si, Ge or another material of the library with donors and acceptors, the program computes the electron density n(T), the hole density p(T), the Fermi level EF(T) and the band gap Eg(T) over the temperature range you set. At each temperature it judges whether the sample is n-type, p-type or intrinsic and names the majority carrier.</translation>
    </message>
    <message>
        <source>「試料選択とドナー、アクセプタの選択」で試料（Si、Ge、GaAs などの組み込みの材料とユーザーの材料）を選び、ドナーとアクセプタの種類を選びます。種類のリストはその材料のドーパントで、準位には選んだ種類のその材料での値が入ります。</source>
        <translation>Under &quot;Sample, donor and acceptor&quot;, choose the sample (a built-in material such as Si, Ge or GaAs, or one of your own) and the species of donor and acceptor. The species lists hold the material&apos;s dopants, and the level fields take the level of the species chosen in that material.</translation>
    </message>
    <message>
        <source>「オプション」→「材料…」は、材料ごとの数値、ドーパントと準位、出典を示します。組み込みの材料は変えられません。「複製」で自分の材料を作り、「編集」「保存」で数値や名前、ドーパント、出典を変え、「削除」で消します。自分の材料は ~/.local/share/olvasti/materials/ に1材料1ファイルの JSON で置かれ、起動のたびに読まれます。</source>
        <translation>&quot;Options&quot; → &quot;Materials…&quot; shows each material&apos;s numbers, dopants with their levels, and sources. Built-in materials cannot be changed: &quot;Duplicate&quot; makes a material of your own, &quot;Edit&quot; and &quot;Save&quot; change its numbers, name, dopants and sources, and &quot;Remove&quot; deletes it. Your materials are JSON files in ~/.local/share/olvasti/materials/, one a material, read at every start.</translation>
    </message>
    <message>
        <source>材料の名前 %1 はもう使われているので、別の名前にしてください。</source>
        <translation>The material name %1 is already in use; choose another name.</translation>
    </message>
    <message>
        <source>材料のファイル %1 に書き込めませんでした。</source>
        <translation>The material file %1 could not be written.</translation>
    </message>
    <message>
        <source>材料のファイル %1 を削除できませんでした。</source>
        <translation>The material file %1 could not be removed.</translation>
    </message>
    <message>
        <source>%1（%2）
%3</source>
        <translation>%1 (%2)
%3</translation>
    </message>
    <message>
        <source>%1（%2）
%3、%4</source>
        <translation>%1 (%2)
%3, %4</translation>
    </message>
    <message>
        <source>使い方: olvasti-sweep [--table | --ionisation | --activation T1:T2]
                      [--transport [--hall-factor R]]
                      [--fit 測定.csv --free 名前,...]
                      [--png ファイル.png] [--svg ファイル.svg] [--chart-size 幅x高さ]
                      [-j 数] [--material 名前]
                      [--statistics boltzmann|fermi-dirac] [--level-lowering]
                      [--gap-narrowing]
                      [--lang ja|en] ファイル.n_p...
       olvasti-sweep --materials [--lang ja|en]
  .n_p ファイルの入力で温度掃引を計算し、各温度の結果を標準出力に書きます。
  既定の出力は CSV: %1
  ファイルが複数なら、与えた順に計算して1つの出力にし、各行の先頭に run の欄
  (ファイル名から .n_p を除いたもの) を付けます。どのオプションも各ファイルに
  同じように効き、--png と --svg は全部の結果を1組のグラフに描きます。
  読めないファイルや正しくない入力があれば、1行も書かずに終わります。
  バンドは放物線、有効質量は温度によらないものとし、--level-lowering なしでは
  不純物帯を考えません
  --table  結果の表を画面と同じ書式で書きます (タブ区切り、判定の2欄付き)
  --ionisation  CSV の type のあとに各不純物のイオン化率 (0〜1) の欄を足します:
           ionised_donor_1, ..., ionised_acceptor_1, ... (リストの順)
  --transport  CSV の type のあと (イオン化率の欄の前) に移動度、抵抗率、ホール係数の
           欄を足します: mu_n_cm2_Vs,mu_p_cm2_Vs,rho_ohm_cm,hall_cm3_C。
           移動度はイオン化した不純物の密度と温度から、Si は Arora, Hauser, Roulston
           (1982)、Ge は格子散乱 (Jacoboni 1981, Ottaviani 1973) と Hilsum (1974) の式
           で求めます。組み込みの材料 (Si, Ge) でない試料の欄は空になります。
           --ionisation と一緒に使えます
  --hall-factor R  ホール係数のホール因子 r_H (正の数、既定は 1)
  --activation T1:T2  掃引の代わりに、T1〜T2 [K] の点の ln(濃度) と 1/kT の
           最小二乗の直線から n と p の活性化エネルギー [eV] を CSV で書きます:
           carrier,activation_eV,points。求まらないキャリヤは値が空になり、
           標準エラーに理由を書いて終了コード 1 で終わります
  --fit 測定.csv  掃引の代わりに、1つの .n_p ファイルの入力から始めて、--free の
           パラメータを測定データ (T_K か T の欄と n_cm3, p_cm3, rho_ohm_cm,
           hall_cm3_C の欄、不確かさは名前_err の欄) に最小二乗で合わせ、CSV で
           書きます: parameter,value,std_error (密度は cm^-3、準位は meV)。
           χ²/自由度と相関行列は標準エラーに書きます。収束しないときや、
           データで決まらないパラメータがあるときは終了コード 1 です
  --free 名前,...  --fit で動かすパラメータ: donorI.density, donorI.level,
           acceptorJ.density, acceptorJ.level (I, J はリストの行、1 から)。
           ほかの値はファイルのまま固定します
  --png ファイル.png  4つのグラフも画像に書きます: ファイル-n.png, ファイル-p.png,
                      ファイル-EF.png, ファイル-Eg.png (ウィンドウなしで描きます)
  --svg ファイル.svg  同じく SVG で: ファイル-n.svg, ... ファイル-Eg.svg
  --chart-size 幅x高さ  --png と --svg のグラフの大きさ [ピクセル] (既定は %2、
                      幅と高さは %3〜%4)
  -j 数    計算に使うスレッドの数 (既定は CPU の数)。出力は -j 1 と同じです
  --material 名前  試料の定数 (Eg0, α, β, me*/m0, mh*/m0, Mc) をファイルの代わりに
           材料ライブラリの名前の材料から取ります。移動度のモデルがある材料
           (Si, Ge) はそのモデルも使います
  --materials  材料ライブラリを CSV で書きます (ファイルは要りません):
           %5
  --statistics boltzmann|fermi-dirac
           キャリヤの統計: ボルツマン近似かフェルミ・ディラック統計。
           省略するとファイルの指定に従います (指定のないファイルはボルツマン近似)。
           ボルツマン近似で EF がバンド端から 3kT 以内の点があると、
           結果のあとで標準エラーに警告を書きます
  --level-lowering  高濃度効果: 不純物の準位を密度とともに下げ、密度が高いと一部
           (Mott 密度を超えると全部) を常にイオン化したものとして計算します。
           Si の P, As, B は Altermatt, Schenk, Heiser (2006)、ほかは Pearson,
           Bardeen (1949) と Mott の基準 (1968) に従います。イオン化率と輸送の欄も
           これに従います。省略するとファイルの指定に従います。
           これなしで Mott 密度を超える不純物があると、標準エラーに警告を書きます
  --gap-narrowing  高濃度効果: 禁制帯幅をドーピングとともに縮めます (Si は Slotboom,
           de Graaff (1976)、Ge と GaAs は Jain, Roulston (1991))。Eg_eV の欄は縮めた
           禁制帯幅です。モデルのない材料では縮めず、標準エラーにそう書きます。
           省略するとファイルの指定に従います
  --lang ja|en  メッセージ、使い方、表の見出しと判定の言語:
           ja は日本語 (既定)、en は英語。数と CSV は同じです
  -h, --help  この使い方を表示します
  --version   バージョンとライセンスを表示します
</source>
        <translation>Usage: olvasti-sweep [--table | --ionisation | --activation T1:T2]
                     [--transport [--hall-factor R]]
                     [--fit DATA.csv --free NAME,...]
                     [--png FILE.png] [--svg FILE.svg] [--chart-size WxH]
                     [-j N] [--material NAME]
                     [--statistics boltzmann|fermi-dirac] [--level-lowering]
                     [--gap-narrowing]
                     [--lang ja|en] FILE.n_p...
       olvasti-sweep --materials [--lang ja|en]
  Computes the temperature sweep of the inputs in a .n_p file and writes the
  results at each temperature to standard output.
  The output is CSV by default: %1
  Several files are computed in the order given into one output, each row
  after a run column (the file&apos;s name without .n_p). Every option applies
  to each file alike; --png and --svg draw all the results in one set of
  charts. An unreadable file or a wrong input ends it before any row.
  Bands are parabolic, effective masses do not depend on temperature, and
  without --level-lowering there is no impurity band
  --table  writes the result table in the window&apos;s format (tab-separated,
           with the two judgement columns)
  --ionisation  adds after type a column of the ionised fraction (0 to 1) of
           each impurity: ionised_donor_1, ..., ionised_acceptor_1, ...
           (in list order)
  --transport  adds after type (before the fraction columns) the mobilities,
           the resistivity and the Hall coefficient:
           mu_n_cm2_Vs,mu_p_cm2_Vs,rho_ohm_cm,hall_cm3_C. The mobilities
           follow from the ionised impurity density and the temperature: Si
           after Arora, Hauser and Roulston (1982), Ge from lattice scattering
           (Jacoboni 1981, Ottaviani 1973) and Hilsum (1974). A sample that
           is no built-in material (Si, Ge) leaves these cells empty.
           It goes with --ionisation
  --hall-factor R  the Hall factor r_H of the Hall coefficient (a positive
           number, 1 by default)
  --activation T1:T2  instead of the sweep, writes as CSV the activation
           energies [eV] of n and p from the least-squares line of ln(density)
           against 1/kT over the points from T1 to T2 [K]:
           carrier,activation_eV,points. A carrier without one gets an empty
           value, its reason goes to standard error, and the exit code is 1
  --fit DATA.csv  instead of the sweep, starts from the inputs of one .n_p
           file, fits the parameters of --free to the measured data (a T_K or
           T column and n_cm3, p_cm3, rho_ohm_cm, hall_cm3_C columns, their
           uncertainties in NAME_err columns) by least squares and writes CSV:
           parameter,value,std_error (densities in cm^-3, levels in meV).
           χ²/dof and the correlation matrix go to standard error. Exit code 1
           when the fit does not converge or the data leave a parameter
           undetermined
  --free NAME,...  the parameters --fit moves: donorI.density, donorI.level,
           acceptorJ.density, acceptorJ.level (I, J the list rows, from 1).
           The other values stay as in the file
  --png FILE.png  also writes the 4 charts as images: FILE-n.png, FILE-p.png,
                  FILE-EF.png, FILE-Eg.png (drawn without a window)
  --svg FILE.svg  the same in SVG: FILE-n.svg, ... FILE-Eg.svg
  --chart-size WxH  the size of the charts of --png and --svg in pixels
                  (default %2; width and height from %3 to %4)
  -j N     the number of threads that compute (default: the number of CPUs);
           the output is that of -j 1
  --material NAME  takes the sample constants (Eg0, α, β, me*/m0, mh*/m0, Mc)
           from the material NAME of the material library instead of the
           file; a material with a mobility model (Si, Ge) brings it too
  --materials  writes the material library as CSV (no file needed):
           %5
  --statistics boltzmann|fermi-dirac
           carrier statistics: the Boltzmann approximation or Fermi-Dirac
           statistics. Without it the file decides (a file that names none
           is Boltzmann). When a Boltzmann run has points with EF within 3kT
           of a band edge, a warning follows the results on standard error
  --level-lowering  heavy-doping effects: the impurity levels fall with the
           density, and at high densities a part of each species (all of it
           above the Mott density) counts as always ionised. Si&apos;s P, As and
           B follow Altermatt, Schenk and Heiser (2006), the others Pearson
           and Bardeen (1949) and Mott&apos;s criterion (1968). The ionised
           fractions and the transport columns follow it. Without it the file
           decides. A run without it with an impurity above its Mott density
           gives a warning on standard error
  --gap-narrowing  heavy-doping effects: the band gap narrows with the doping
           (Si after Slotboom and de Graaff (1976), Ge and GaAs after Jain and
           Roulston (1991)). The Eg_eV column is the narrowed gap. A material
           without a law keeps its gap, and standard error says so. Without it
           the file decides
  --lang ja|en  the language of messages, usage, table titles and judgements:
           ja Japanese (default), en English. Numbers and CSV stay the same
  -h, --help  shows this usage
  --version   shows the version and the licence
</translation>
    </message>
</context>
</TS>
