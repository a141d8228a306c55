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
        <source>olvasti: 不明なオプションです: %1</source>
        <translation>olvasti: unknown option: %1</translation>
    </message>
    <message>
        <source>olvasti: オプションに値は付けられません</source>
        <translation>olvasti: this option takes no value</translation>
    </message>
    <message>
        <source>olvasti: 開けるファイルは1つだけです</source>
        <translation>olvasti: only one file can be opened</translation>
    </message>
    <message>
        <source>-j には 1 から %1 までの整数を指定してください</source>
        <translation>-j takes a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>結果を書き込めませんでした。</source>
        <translation>Could not write the results.</translation>
    </message>
    <message>
        <source>%1 はこのビルドでは使えません (Qt なしでビルドされています)</source>
        <translation>%1 is not available in this build (built without Qt)</translation>
    </message>
    <message>
        <source>グラフの画像を書き込めませんでした: %1</source>
        <translation>Could not write the chart image: %1</translation>
    </message>
    <message>
        <source>Olvastiのプログラム</source>
        <translation>Olvasti</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました</source>
        <translation>An unexpected error occurred</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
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
        <source>終了値を開始値より大きくしてください</source>
        <translation>Make the end greater than the start</translation>
    </message>
    <message>
        <source>開始値または終了値を1000より大きくしないでください</source>
        <translation>Keep the start and the end at 1000 or below</translation>
    </message>
    <message>
        <source>増加幅を0より大きくしてください</source>
        <translation>Make the step greater than 0</translation>
    </message>
    <message>
        <source>開始値を0より大きくしてください</source>
        <translation>Make the start greater than 0</translation>
    </message>
    <message>
        <source>増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください</source>
        <translation>The step is too small to raise the temperature. Make the step larger</translation>
    </message>
    <message>
        <source>計算する温度の点が多すぎます（%1 点）。一度に計算できるのは %2 点までです。増加幅を大きくしてください</source>
        <translation>Too many temperature points to compute (%1 points). At most %2 points can be computed at once. Make the step larger</translation>
    </message>
    <message>
        <source>試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください</source>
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
        <source>%1 を0より大きくしてください</source>
        <translation>Make %1 greater than 0</translation>
    </message>
    <message>
        <source>%1 には有限の値を入れてください</source>
        <translation>Enter a finite value for %1</translation>
    </message>
    <message>
        <source>T = %1 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。ここで計算を止めました。試料詳細の値を確かめてください</source>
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
        <source>ドナーは100個までにしてください</source>
        <translation>Keep the donors to 100 or fewer</translation>
    </message>
    <message>
        <source>アクセプタは100個までにしてください</source>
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
        <source>値が入力されていません</source>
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
        <source>ファイルが大きすぎます。開けるのは 1 MiB までのファイルです。</source>
        <translation>The file is too large. Files of up to 1 MiB can be opened.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はShift-JISで書けない文字を含んでいます</source>
        <translation>&apos;%1&apos; has characters that Shift-JIS cannot hold</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は改行などの制御文字を含んでいます</source>
        <translation>&apos;%1&apos; has a line break or another control character</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は長すぎます</source>
        <translation>&apos;%1&apos; is too long</translation>
    </message>
    <message>
        <source>統計の欄の &apos;%1&apos; が読めません。統計は FermiDirac か Boltzmann です</source>
        <translation>The statistics line &apos;%1&apos; cannot be read. The statistics are FermiDirac or Boltzmann</translation>
    </message>
    <message>
        <source>終了してよろしいですか</source>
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
        <source>出力する結果がありません</source>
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
        <source>画像の形式はファイル名の拡張子で選んでください: .png, .svg, .pdf</source>
        <translation>Choose the image format by the file name&apos;s extension: .png, .svg, .pdf</translation>
    </message>
    <message>
        <source>次に起動したときから日本語で表示します。</source>
        <translation>Olvasti will be in English from its next start.</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください (&apos;%1&apos; は使えません)</source>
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
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>バンドギャップ</source>
        <translation>Band gap</translation>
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
        <source>ファイル</source>
        <translation>File</translation>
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
        <source>オプション</source>
        <translation>Options</translation>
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
        <source>ヘルプ</source>
        <translation>Help</translation>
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
        <source>エクスポート</source>
        <translation>Export</translation>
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
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;使い方
１：RadioGroupのドナーのみ、アクセプタのみ、ドナー,アクセプ
&#x3000;&#x3000;タのいずれかを選ぶ。
２：試料を選び、次にドナーまたはアクセプタを選んで、ドナー密
&#x3000;&#x3000;度アクセプタ密度を入力する。追加ボタンを押してドナー、ア
&#x3000;&#x3000;クセプタをStringGridに入れる。
３：実行ボタンを押す。保存する時は保存ボタンを押し、保存。
４；開くボタンで再度グラフなどが表示されます。

更新履歴2.0
&#x3000;試料、ドナー、アクセプタを追加しました。
&#x3000;中止、一時停止、再開ボタンを追加しました。グラフの描写が
&#x3000;遅いと思ったら、一時停止ボタンでグラフを止めれます。再開
&#x3000;ボタンでグラフを再開。中止ボタンでグラフを中止します。&#x3000;
更新履歴2.1
&#x3000;ドナー、アクセプタを５つまでOK
注意
&#x3000;開くボタンを使う時はRadioGroupのドナー,アクセプタを選ん
&#x3000;でください。</source>
        <translation>                    How to use
1: In the box at the top left, choose &quot;Donors only&quot;, &quot;Acceptors only&quot; or &quot;Donors, acceptors&quot;.
2: Choose a sample, then a donor or an acceptor, and enter the donor density and the acceptor density. Press Add to put the donor or the acceptor into its list.
3: Press Run. To save, choose Save in the File menu and save.
4: Open in the File menu shows the charts and the rest again.

Changes in 2.0
  Samples, donors and acceptors were added.
  The Abort, Pause and Go on buttons were added. If the charts draw too slowly, Pause stops them; Go on resumes them; Abort ends them.
Changes in 2.1
  Up to five donors and acceptors.
Note
  Before you use Open, choose &quot;Donors, acceptors&quot; in the box at the top left.</translation>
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
        <source>使い方: olvasti-sweep [--table | --ionisation | --activation T1:T2]
                      [--png ファイル.png] [--svg ファイル.svg] [-j 数]
                      [--statistics boltzmann|fermi-dirac] [--lang ja|en] ファイル.n_p
  .n_p ファイルの入力で温度掃引を計算し、各温度の結果を標準出力に書きます。
  既定の出力は CSV: %1
  --table  結果の表を画面と同じ書式で書きます (タブ区切り、判定の2欄付き)
  --ionisation  CSV の type のあとに各不純物のイオン化率 (0〜1) の欄を足します:
           ionised_donor_1, ..., ionised_acceptor_1, ... (リストの順)
  --activation T1:T2  掃引の代わりに、T1〜T2 [K] の点の ln(濃度) と 1/kT の
           最小二乗の直線から n と p の活性化エネルギー [eV] を CSV で書きます:
           carrier,activation_eV,points。求まらないキャリヤは値が空になり、
           標準エラーに理由を書いて終了コード 1 で終わります
  --png ファイル.png  4つのグラフも画像に書きます: ファイル-n.png, ファイル-p.png,
                      ファイル-EF.png, ファイル-Eg.png (ウィンドウなしで描きます)
  --svg ファイル.svg  同じく SVG で: ファイル-n.svg, ... ファイル-Eg.svg
  -j 数    計算に使うスレッドの数 (既定は CPU の数)。出力は -j 1 と同じです
  --statistics boltzmann|fermi-dirac
           キャリヤの統計: ボルツマン近似かフェルミ・ディラック統計。
           省略するとファイルの指定に従います (指定のないファイルはボルツマン近似)。
           ボルツマン近似で EF がバンド端から 3kT 以内の点があると、
           結果のあとで標準エラーに警告を書きます
  --lang ja|en  メッセージ、使い方、表の見出しと判定の言語:
           ja は日本語 (既定)、en は英語。数と CSV は同じです
  -h, --help  この使い方を表示します
  --version   バージョンとライセンスを表示します
</source>
        <translation>Usage: olvasti-sweep [--table | --ionisation | --activation T1:T2]
                     [--png FILE.png] [--svg FILE.svg] [-j N]
                     [--statistics boltzmann|fermi-dirac] [--lang ja|en] FILE.n_p
  Computes the temperature sweep of the inputs in a .n_p file and writes the
  results at each temperature to standard output.
  The output is CSV by default: %1
  --table  writes the result table in the window&apos;s format (tab-separated,
           with the two judgement columns)
  --ionisation  adds after type a column of the ionised fraction (0 to 1) of
           each impurity: ionised_donor_1, ..., ionised_acceptor_1, ...
           (in list order)
  --activation T1:T2  instead of the sweep, writes as CSV the activation
           energies [eV] of n and p from the least-squares line of ln(density)
           against 1/kT over the points from T1 to T2 [K]:
           carrier,activation_eV,points. A carrier without one gets an empty
           value, its reason goes to standard error, and the exit code is 1
  --png FILE.png  also writes the 4 charts as images: FILE-n.png, FILE-p.png,
                  FILE-EF.png, FILE-Eg.png (drawn without a window)
  --svg FILE.svg  the same in SVG: FILE-n.svg, ... FILE-Eg.svg
  -j N     the number of threads that compute (default: the number of CPUs);
           the output is that of -j 1
  --statistics boltzmann|fermi-dirac
           carrier statistics: the Boltzmann approximation or Fermi-Dirac
           statistics. Without it the file decides (a file that names none
           is Boltzmann). When a Boltzmann run has points with EF within 3kT
           of a band edge, a warning follows the results on standard error
  --lang ja|en  the language of messages, usage, table titles and judgements:
           ja Japanese (default), en English. Numbers and CSV stay the same
  -h, --help  shows this usage
  --version   shows the version and the licence
</translation>
    </message>
    <message>
        <source>--activation には T1:T2 の形で温度の範囲 [K] を指定してください (0 &lt;= T1 &lt;= T2)</source>
        <translation>Give --activation a temperature span [K] as T1:T2 (0 &lt;= T1 &lt;= T2)</translation>
    </message>
    <message>
        <source>グラフのタブ（電子濃度・正孔濃度・フェルミ準位・バンドギャップ・イオン化）を開いてから保存してください</source>
        <translation>Open a chart tab (Electrons, Holes, Fermi level, Band gap, Ionised) before saving</translation>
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
        <source>%1: T = %2〜%3 K の範囲に使える点（濃度が正の点）がなく、活性化エネルギーが求まりません。2点以上を含む範囲を選んでください</source>
        <translation>%1: T = %2 to %3 K holds no usable point (one with a density above zero), so there is no activation energy. Pick a span with two points or more</translation>
    </message>
    <message>
        <source>%1: T = %2〜%3 K の範囲に使える点（濃度が正の点）が 1 点しかなく、活性化エネルギーが求まりません。2点以上を含む範囲を選んでください</source>
        <translation>%1: T = %2 to %3 K holds only 1 usable point (one with a density above zero), so there is no activation energy. Pick a span with two points or more</translation>
    </message>
    <message>
        <source>%1: T = %2〜%3 K の範囲の点がすべて同じ温度で、活性化エネルギーが求まりません</source>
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
        <source>%1 行目の &apos;%2&apos; が読めません（試料詳細のあとに置けるのは統計の欄と空行だけです）。</source>
        <translation>Line %1 &apos;%2&apos; cannot be read (only the statistics section and blank lines may follow the sample details).</translation>
    </message>
    <message>
        <source>%1 行目 &apos;%2&apos; の行の途中に CR があり、読めません（CR は行末の CR LF にしか使えません）。</source>
        <translation>Line %1 &apos;%2&apos; cannot be read: it has a CR within the line (a CR may only stand in the CR LF that ends a line).</translation>
    </message>
    <message>
        <source>T = %1 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。</source>
        <translation>At T = %1 K the band gap Eg(T) falls below 0: check Eg(0), α and β under Details.</translation>
    </message>
    <message>
        <source>T = %1 で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。フェルミ・ディラック統計で計算してください</source>
        <translation>At T = %1, EF lies within 3kT of a band edge, where the Boltzmann approximation fails. Compute with Fermi-Dirac statistics</translation>
    </message>
    <message>
        <source>%1〜%2 K</source>
        <translation>%1–%2 K</translation>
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
</context>
</TS>
