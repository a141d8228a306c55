// SPDX-License-Identifier: GPL-3.0-or-later
// The export menu and the band picture: the CSV of the last run read back
// value by value, chart images in the three formats, the refusals and failed
// writes, and the band edges and impurity levels over the Fermi level.
#include <algorithm>

#include <QtTest>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <string>

#include "Tolerance.h"
#include "WindowDriver.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Solver.h"
#include "core/physics/Transport.h"
#include "widgets/ChartStyles.h"
#include "core/text/FixedTexts.h"
#include "core/text/ResultFormat.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/ChartMenu.h"
#include "widgets/Settings.h"
#include "ui/KeptRunCommands.h"
#include "ui/RunCommands.h"
#include "ui/MainWindow.h"
#include "core/text/NumberText.h"
#include "widgets/QtText.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

// Points of the short runs below.
const double kTemperatures[] = {300, 350, 400};

}  // namespace

class ExportCommandsTest : public QObject {
  Q_OBJECT

  WindowDriver d_;
  QTemporaryDir dir_;

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // The worked case from 300 K to 400 K in steps of 50 K, to its end.
  void RunWorkedCase() {
    d_.SetUpWorkedCase();
    d_.SetRange("300", "400", "50");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.electronDensityChart()->PointCount(), 3);
  }

  QStringList Messages() const { return d_.Messages(); }
  void AnswerSize(int width, int height, int dpi = 96) { d_.AnswerImageSize(width, height, dpi); }
  QMenu* ExportMenu() const { return d_.Find<QMenu>("exportMenu"); }
  QWidget* FermiLevelPage() const { return d_.Find("fermiLevelPage"); }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  void init() {
    // Each test starts from the image size and chart options of a first start.
    UserSettings().clear();
    d_.Open();
  }
  void cleanup() { d_.Close(); }

  // ---- the menu

  void exportMenuComesAfterHelp() {
    QStringList titles;
    for (QAction* a : d_.Window().menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{"ファイル(&F)", "計算(&R)", "結果(&K)", "オプション(&O)", "ヘルプ(&H)", "エクスポート(&X)"}));
    QStringList items;
    for (QAction* a : ExportMenu()->actions()) items << a->text();
    QCOMPARE(items, (QStringList{"結果をCSVで保存…", "表示中の結果をすべてCSVで保存…", "グラフを画像で保存…"}));
  }

  // ---- CSV

  void csvHoldsEveryPointAtFullPrecision() {
    RunWorkedCase();
    d_.Dialogs().FileNames.push_back(Path("run.csv"));
    d_.Exports().ExportCsv();
    QCOMPARE(Messages(), QStringList());
    QCOMPARE(d_.Dialogs().FileDialogs.size(), size_t{1});
    QCOMPARE(d_.Dialogs().FileDialogs[0].Filter, QStringLiteral("CSV(*.csv)|*.csv"));

    const QByteArray bytes = FileBytes(Path("run.csv"));
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.contains('\r'));  // LF line ends
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    QCOMPARE(lines.size(), 4);
    // The header of the batch command's --transport --ionisation: a script
    // reads either file.
    QCOMPARE(lines[0], QByteArray("T_K,n_cm3,p_cm3,EF_eV,Eg_eV,type,mu_n_cm2_Vs,mu_p_cm2_Vs,rho_ohm_cm,hall_cm3_C,"
                                  "ionised_donor_1,ionised_acceptor_1"));
    for (int i = 0; i < 3; ++i) {
      const CarrierPoint point = SolveFermiLevel(kTemperatures[i], MaterialConstants(Material::Si),
                                                 kWorkedDonors, kWorkedAcceptors);
      const ShownPoint want = ShownUnits(point);
      const QList<QByteArray> cells = lines[i + 1].split(',');
      QCOMPARE(cells.size(), 12);
      // Each number reads back to the very double the display was given.
      const double wanted[] = {want.T, want.n, want.p, want.EF, want.Eg};
      for (int c = 0; c < 5; ++c) QCOMPARE(StrToFloat(cells[c].toStdString()), wanted[c]);
      QCOMPARE(cells[5], QByteArray("n-type"));
      // Silicon's transport at the point, with the Hall factor 1.
      const TransportPoint t = *TransportAt(Material::Si, point, kWorkedDonors, kWorkedAcceptors, kDefaultHallFactor);
      const double transport[] = {t.MuN, t.MuP, t.Rho, t.Hall};
      for (int c = 0; c < 4; ++c) QCOMPARE(StrToFloat(cells[6 + c].toStdString()), transport[c]);
      // The fractions of the solver's point, to the last bit.
      double donor[1], acceptor[1];
      IonisedFractions(point, kWorkedDonors, kWorkedAcceptors, donor, acceptor);
      QCOMPARE(StrToFloat(cells[10].toStdString()), donor[0]);
      QCOMPARE(StrToFloat(cells[11].toStdString()), acceptor[0]);
    }
  }

  // A sample changed during the run: each point's transport cells are of
  // the material in force at it, in both exports.
  void csvTakesEachPointsMaterialFromTheSampleInForce() {
    d_.SetUpWorkedCase();
    d_.SetRange("100", "600", "100");
    d_.AtPoint = [this](int point) {
      if (point == 3) d_.sampleCombo()->SetItemIndex(int(Material::Ge));
    };
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    d_.AtPoint = nullptr;
    d_.Dialogs().FileNames.push_back(Path("switched.csv"));
    d_.Exports().ExportCsv();
    d_.Dialogs().FileNames.push_back(Path("shown.csv"));
    d_.Exports().ExportShownRunsCsv();
    const QList<QByteArray> lines = FileBytes(Path("switched.csv")).chopped(1).split('\n');
    const QList<QByteArray> shown = FileBytes(Path("shown.csv")).chopped(1).split('\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(shown.size(), 7);
    for (int i = 1; i <= 6; ++i) {
      const Material m = i <= 3 ? Material::Si : Material::Ge;
      const CarrierPoint point = WorkedPoint(100.0 * i, m);
      const TransportPoint t = *TransportAt(m, point, kWorkedDonors, kWorkedAcceptors, kDefaultHallFactor);
      const QList<QByteArray> cells = lines[i].split(',');
      QCOMPARE(StrToFloat(cells[6].toStdString()), t.MuN);
      QCOMPARE(StrToFloat(cells[9].toStdString()), t.Hall);
      QCOMPARE(shown[i].mid(shown[i].indexOf(',') + 1), lines[i]);
    }
  }

  // The window's CSV of an opened file is the batch command's --transport
  // --ionisation output for it, byte for byte: the same columns, the same
  // number texts.
  void csvIsTheBatchCommandsWithIonisation_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("worked example") << FileBytes(TestData("worked-example.n_p"));
    QTest::newRow("Fermi-Dirac") << FileBytes(TestData("degenerate-fermi-dirac.n_p"));
    QTest::newRow("five and five, fine steps")
        << NpBytes({"Si",
                    {{"Sb", "1e16", "39"}, {"Li", "2e15", "33"}, {"P", "3e15", "45"}, {"As", "4e15", "54"},
                     {"Bi", "5e15", "69"}},
                    {{"B", "1e15", "45"}, {"Al", "2e14", "67"}, {"Ga", "3e14", "72"}, {"In", "4e14", "300"},
                     {"Tl", "5e14", "160"}},
                    {1, 200, 0.25},
                    MaterialConstants(Material::Si)});
    QTest::newRow("no impurities") << NpBytes({"Ge", {}, {}, {100, 300, 10}, MaterialConstants(Material::Ge)});
    // Temperatures that are no short binary fractions, up to the end.
    QTest::newRow("tenths") << NpBytes({"Si", {{"Sb", "1e16", "39"}}, {{"B", "1e10", "45"}}, {10, 100, 0.1},
                                        MaterialConstants(Material::Si)});
  }

  void csvIsTheBatchCommandsWithIonisation() {
    QFETCH(QByteArray, file);
    const QString input = Path("case.n_p");
    QVERIFY(WriteBytes(input, file));
    d_.OpenFile(input);  // Open runs it
    WAIT_FOR_RUN_END(d_);
    QVERIFY(!d_.Results().KeptResults().empty());
    const QStringList before = Messages();  // a step below 1 K asks first
    d_.Dialogs().FileNames.push_back(Path("window.csv"));
    d_.Exports().ExportCsv();
    QCOMPARE(Messages(), before);

    QProcess sweep;
    sweep.start(QStringLiteral(OLVASTI_SWEEP_PATH), {QStringLiteral("--transport"), QStringLiteral("--ionisation"), input});
    QVERIFY(sweep.waitForFinished(60000));
    QCOMPARE(sweep.exitCode(), 0);
    const QByteArray batch = sweep.readAllStandardOutput();
    const QByteArray window = FileBytes(Path("window.csv"));
    QCOMPARE(window.count('\n'), qsizetype(d_.Results().KeptResults().size() + 1));
    QVERIFY2(window == batch, qPrintable(window.left(300) + "\n---\n" + batch.left(300)));
  }

  // The CSV of every shown run: a kept run and the current one, each row
  // its run's name and the very row the batch command gives for that file
  // among several files.
  void shownRunsCsvIsTheBatchOfSeveralFiles() {
    const QString first = TestData("worked-example.n_p");
    const QString second = TestData("degenerate-fermi-dirac.n_p");
    d_.OpenFile(first);
    WAIT_FOR_RUN_END(d_);
    d_.Window().Kept().KeepCurrentRun();
    const RunStore& runs = d_.Runs().Controller().Runs();
    QCOMPARE(runs.Kept().size(), std::size_t{1});
    d_.OpenFile(second);
    WAIT_FOR_RUN_END(d_);
    // Open empties the current run only.
    QCOMPARE(runs.Kept().size(), std::size_t{1});
    const QStringList before = Messages();
    d_.Dialogs().FileNames.push_back(Path("runs.csv"));
    d_.Exports().ExportShownRunsCsv();
    QCOMPARE(Messages(), before);

    QProcess sweep;
    sweep.start(QStringLiteral(OLVASTI_SWEEP_PATH), {QStringLiteral("--transport"), QStringLiteral("--ionisation"), first, second});
    QVERIFY(sweep.waitForFinished(60000));
    QCOMPARE(sweep.exitCode(), 0);
    const auto rowsWithoutNames = [](const QByteArray& csv, QByteArrayList& names) {
      QByteArrayList rows = csv.chopped(1).split('\n');
      for (QByteArray& row : rows) {
        const qsizetype comma = row.indexOf(',');
        names << row.left(comma);
        row = row.mid(comma + 1);
      }
      return rows;
    };
    QByteArrayList windowNames, batchNames;
    QByteArrayList window = rowsWithoutNames(FileBytes(Path("runs.csv")), windowNames);
    QByteArrayList batch = rowsWithoutNames(sweep.readAllStandardOutput(), batchNames);
    QCOMPARE(windowNames.front(), QByteArray("run"));
    // The current run first, named by its inputs; then the kept run.
    QCOMPARE(windowNames[1], QByteArray::fromStdString(runs.Current().Name));
    QCOMPARE(windowNames.back(), QByteArray::fromStdString(runs.Kept().front().Name));
    QCOMPARE(window.size(), batch.size());
    std::sort(window.begin(), window.end());
    std::sort(batch.begin(), batch.end());
    QCOMPARE(window, batch);
  }

  // The type of each point as the window judged it: the CSV and the fields
  // agree, on the totals of the density cells, however they are written.
  void csvNamesTheTypeOfEachPoint_data() {
    QTest::addColumn<QStringList>("donors");     // densities, a row each
    QTest::addColumn<QStringList>("acceptors");  // densities, a row each
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("pnType");
    const QString n = QStringLiteral("n形半導体"), p = QStringLiteral("p形半導体"),
                  intrinsic = QStringLiteral("真性半導体");
    QTest::newRow("donors win") << QStringList{"1e16"} << QStringList{"1e10"} << QByteArray("n-type") << n;
    QTest::newRow("acceptors only") << QStringList{} << QStringList{"1e16"} << QByteArray("p-type") << p;
    QTest::newRow("equal density texts") << QStringList{"1e16"} << QStringList{"1e16"}
                                         << QByteArray("intrinsic") << intrinsic;
    QTest::newRow("no impurities") << QStringList{} << QStringList{} << QByteArray("intrinsic") << intrinsic;
    // A density in each list alike, written alike or not: n >> p decides.
    QTest::newRow("four species") << QStringList{"1e16", "1e17"} << QStringList{"1e16", "1e10"}
                                  << QByteArray("n-type") << n;
    QTest::newRow("four species, 1E16") << QStringList{"1e16", "1e17"} << QStringList{"1E16", "1e10"}
                                        << QByteArray("n-type") << n;
    // The same total written otherwise, or over other species.
    QTest::newRow("1e16 against 1.0E+16") << QStringList{"1e16"} << QStringList{"1.0E+16"}
                                          << QByteArray("intrinsic") << intrinsic;
    QTest::newRow("equal totals") << QStringList{"1e16", "1e15"} << QStringList{"1.1e16"}
                                  << QByteArray("intrinsic") << intrinsic;
  }

  void csvNamesTheTypeOfEachPoint() {
    QFETCH(QStringList, donors);
    QFETCH(QStringList, acceptors);
    QFETCH(QByteArray, type);
    QFETCH(QString, pnType);
    d_.ChooseSample(Material::Si);
    for (const QString& density : donors) d_.AddDonor("Sb", density, "39");
    for (const QString& density : acceptors) d_.AddAcceptor("B", density, "45");
    QVERIFY(Messages().isEmpty());
    d_.SetRange("300", "400", "50");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    d_.Dialogs().FileNames.push_back(Path("types.csv"));
    d_.Exports().ExportCsv();
    const QList<QByteArray> lines = FileBytes(Path("types.csv")).chopped(1).split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(d_.Shots.size(), size_t{3});
    for (int i = 1; i < 4; ++i) {
      QCOMPARE(lines[i].split(',').at(5), type);
      QCOMPARE(d_.Shots[std::size_t(i - 1)].PnType, pnType);
    }
  }

  void csvRefusedOrFailed_data() {
    QTest::addColumn<int>("state");  // 0 fresh window, 1 run then Clear, 2 run
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("dialogs");
    const QString missing = QStringLiteral("no-such-dir/run.csv");
    QTest::newRow("no run yet") << 0 << "a.csv" << Q(kNoResultsMessage) << 0;
    QTest::newRow("cleared") << 1 << "a.csv" << Q(kNoResultsMessage) << 0;
    QTest::newRow("directory missing") << 2 << missing << Q(kCsvWriteFailedMessage) << 1;
  }

  void csvRefusedOrFailed() {
    QFETCH(int, state);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(int, dialogs);
    if (state > 0) RunWorkedCase();
    if (state == 1) d_.Runs().ClearResults();
    d_.Dialogs().FileNames.push_back(Path(file));
    d_.Exports().ExportCsv();
    QCOMPARE(d_.Dialogs().FileDialogCount, dialogs);
    QCOMPARE(Messages().size(), 1);
    QVERIFY2(Messages()[0].startsWith(message), qPrintable(Messages()[0]));
    QVERIFY(!QFile::exists(Path(file)));
  }

  // A new run replaces the kept points; an aborted one keeps what it showed.
  void csvFollowsTheLastRun() {
    RunWorkedCase();
    d_.SetRange("500", "520", "10");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.Results().KeptResults().size(), size_t{3});
    QCOMPARE(d_.Results().KeptResults()[0].Shown().T, 500.0);
    QCOMPARE(d_.Results().KeptResults()[2].Shown().T, 520.0);

    d_.Shots.clear();
    d_.AtPoint = [this](int point) {
      if (point == 2) d_.Runs().AbortRun();
    };
    d_.SetRange("100", "1000", "1");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.Results().KeptResults().size(),
             static_cast<size_t>(d_.electronDensityChart()->PointCount()));
    QCOMPARE(d_.Results().KeptResults().back().Shown().T, 101.0);
  }

  // ---- chart images

  void imageOfTheCurrentTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("file");
    QTest::newRow("n png") << 0 << "n.png";
    QTest::newRow("p svg") << 1 << "p.svg";
    QTest::newRow("EF pdf") << 2 << "EF.pdf";
    QTest::newRow("Eg png, capital extension") << 3 << "Eg.PNG";
    QTest::newRow("EF svg") << 2 << "EF.svg";
    QTest::newRow("fractions svg") << 4 << "fractions.svg";
    QTest::newRow("fractions png") << 4 << "fractions.png";
  }

  void imageOfTheCurrentTab() {
    QFETCH(int, tab);
    QFETCH(QString, file);
    RunWorkedCase();
    d_.resultTabs()->setCurrentIndex(tab);
    d_.Dialogs().FileNames.push_back(Path(file));
    AnswerSize(kChartWidth, kChartHeight);
    d_.Exports().ExportImage();
    QCOMPARE(Messages(), QStringList());
    // The size dialog offers the chart's size on screen, the dpi for a PNG.
    const QString suffix = QFileInfo(file).suffix().toLower();
    QCOMPARE(d_.Dialogs().FieldDialogs.size(), std::size_t(1));
    QCOMPARE(d_.Dialogs().FieldDialogs[0].Values.size(), suffix == "png" ? 3 : 2);
    QCOMPARE(d_.Dialogs().FieldDialogs[0].Values.mid(0, 2), (QStringList{"385", "345"}));
    QCOMPARE(d_.Dialogs().FileDialogs[0].Filter,
             QStringLiteral("PNG(*.png)|*.png|SVG(*.svg)|*.svg|PDF(*.pdf)|*.pdf"));
    const QByteArray bytes = FileBytes(Path(file));
    if (suffix == "png") {
      const QImage image(Path(file));
      QCOMPARE(image.size(), QSize(kChartWidth, kChartHeight));
    } else if (suffix == "svg") {
      QXmlStreamReader xml(bytes);
      bool svg = false;
      while (!xml.atEnd() && !svg)
        if (xml.readNext() == QXmlStreamReader::StartElement) svg = xml.name() == QLatin1String("svg");
      QVERIFY(svg);
      QVERIFY(!xml.hasError());
      // The chart's title is in the drawing.
      QVERIFY(QString::fromUtf8(bytes).contains(d_.TitledCharts()[tab]->Title()));
    } else {
      QVERIFY(bytes.startsWith("%PDF"));
    }
  }

  void imageRefusedOrFailed_data() {
    QTest::addColumn<bool>("run");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("result table tab") << true << "resultTablePage" << "a.png" << Q(kNotAChartTabMessage) << 0;
    QTest::newRow("input tab") << true << "impurityListsPage" << "a.png" << Q(kNotAChartTabMessage) << 0;
    QTest::newRow("no results") << false << "electronDensityPage" << "a.png" << Q(kNoResultsMessage) << 0;
    QTest::newRow("no results, fractions") << false << "ionisationPage" << "a.png" << Q(kNoResultsMessage) << 0;
    QTest::newRow("unknown extension") << true << "holeDensityPage" << "a.jpg" << Q(kUnknownImageTypeMessage) << 1;
    QTest::newRow("no extension") << true << "holeDensityPage" << "a" << Q(kUnknownImageTypeMessage) << 1;
    for (const char* ext : {"png", "svg", "pdf"})
      QTest::newRow(qPrintable(QStringLiteral("directory missing, %1").arg(ext)))
          << true << "fermiLevelPage" << QStringLiteral("no-such-dir/a.%1").arg(ext)
          << Q(kImageWriteFailedMessage) << 1;
  }

  void imageRefusedOrFailed() {
    QFETCH(bool, run);
    QFETCH(QString, page);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(int, dialogs);
    if (run) RunWorkedCase();
    d_.resultTabs()->setCurrentWidget(d_.Find(qPrintable(page)));
    d_.Dialogs().FileNames.push_back(Path(file));
    AnswerSize(kChartWidth, kChartHeight);
    d_.Exports().ExportImage();
    QCOMPARE(d_.Dialogs().FileDialogCount, dialogs);
    QCOMPARE(Messages().size(), 1);
    QVERIFY2(Messages()[0].startsWith(message), qPrintable(Messages()[0]));
    QVERIFY(!QFile::exists(Path(file)));
  }

  // The dialogs offer again the last name written, not one that failed.
  void failedNamesAreNotOfferedAgain() {
    RunWorkedCase();
    d_.resultTabs()->setCurrentIndex(0);
    const QString csv = Path(QStringLiteral("kept.csv"));
    const QString image = Path(QStringLiteral("kept.png"));
    for (const QString& name : {csv, Path(QStringLiteral("no-such-dir/x.csv"))}) {
      d_.Dialogs().FileNames.push_back(name);
      d_.Exports().ExportCsv();
    }
    for (const QString& name :
         {image, Path(QStringLiteral("no-such-dir/x.png")), Path(QStringLiteral("x.jpg"))}) {
      d_.Dialogs().FileNames.push_back(name);
      AnswerSize(kChartWidth, kChartHeight);
      d_.Exports().ExportImage();
    }
    QCOMPARE(Messages().size(), 3);
    d_.Exports().ExportCsv();  // cancelled
    d_.Exports().ExportImage();
    const auto& offered = d_.Dialogs().FileDialogs;
    QCOMPARE(offered[offered.size() - 2].Name, csv);
    QCOMPARE(offered.back().Name, image);
  }

  // The chart menu's item saves its own chart, whatever tab is shown, with
  // the export's dialogs, at the size given: a PNG of that many pixels
  // recording the dpi, an SVG or PDF of that size.
  void chartMenuSavesItsChartAtTheSizeGiven_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<QString>("file");
    QTest::newRow("n png") << 0 << "n.png";
    QTest::newRow("Eg svg") << 3 << "Eg.svg";
    QTest::newRow("fractions png") << 4 << "fractions.png";
    QTest::newRow("p pdf") << 1 << "p.pdf";
  }

  void chartMenuSavesItsChartAtTheSizeGiven() {
    QFETCH(int, chart);
    QFETCH(QString, file);
    RunWorkedCase();
    d_.resultTabs()->setCurrentWidget(d_.Find("resultTablePage"));
    d_.Dialogs().FileNames.push_back(Path(file));
    AnswerSize(10, 600);  // refused, and asked again as typed
    AnswerSize(800, 600, 300);
    d_.Results().ChartMenus()[chart]->SaveAction()->trigger();
    QCOMPARE(Messages(), QStringList{"幅と高さは 16〜10000 ピクセルの整数にしてください。"});
    QCOMPARE(d_.Dialogs().FileDialogs.size(), std::size_t(1));
    QCOMPARE(d_.Dialogs().FieldDialogs.size(), std::size_t(2));
    QCOMPARE(d_.Dialogs().FieldDialogs[1].Values.mid(0, 2), (QStringList{"10", "600"}));
    const QByteArray bytes = FileBytes(Path(file));
    if (file.endsWith(".png")) {
      const QImage image(Path(file));
      QCOMPARE(image.size(), QSize(800, 600));
      QCOMPARE(image.dotsPerMeterX(), qRound(300 / 0.0254));
    } else if (file.endsWith(".svg")) {
      QVERIFY(bytes.contains("viewBox=\"0 0 800 600\""));
      QVERIFY(QString::fromUtf8(bytes).contains(d_.TitledCharts()[chart]->Title()));
    } else {
      QVERIFY(bytes.startsWith("%PDF"));
    }
    // The next export offers the size given (an SVG or PDF keeps the dpi).
    d_.Dialogs().FileNames.push_back(Path(QStringLiteral("next.png")));
    d_.resultTabs()->setCurrentIndex(0);
    d_.Exports().ExportImage();
    QCOMPARE(d_.Dialogs().FieldDialogs.back().Values,
             (QStringList{"800", "600", file.endsWith(".png") ? "300" : "96"}));
  }

  // ---- the band picture

  void bandLinesOfTheRun() {
    // Two donors of the same level share a line; the acceptor has its own.
    d_.SetUpWorkedCase();
    WindowDriver::WriteListRow(d_.donorList(), 2, "Sb", "1e15", "39");
    WindowDriver::WriteListRow(d_.donorList(), 3, "P", "1e14", "45");
    d_.SetRange("300", "400", "50");
    d_.Start();
    WAIT_FOR_RUN_END(d_);

    const BandLinesOverlay& band = d_.Results().FermiBandLines();
    QCOMPARE(band.DonorDepths().size(), size_t{2});
    QCOMPARE(band.AcceptorHeights().size(), size_t{1});
    QCOMPARE(band.PointCount(), 3);
    const SeriesChart& fermi = *d_.fermiLevelChart();
    const SeriesChart& gap = *d_.bandGapChart();
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(band.XValue(i), fermi.XValue(i));
      QCOMPARE(band.EcValue(i), gap.YValue(i));  // Ec = Eg in eV
      QVERIFY(test::Near(band.DonorLineValue(0, i), gap.YValue(i) - 39 / 1000.0, 1e-12));
      QVERIFY(test::Near(band.DonorLineValue(1, i), gap.YValue(i) - 45 / 1000.0, 1e-12));
    }
    QVERIFY(test::Near(band.AcceptorLineValue(0), 45 / 1000.0, 1e-12));
    QCOMPARE(band.EvValue(), 0.0);
  }

  void bandLinesCheckHidesTheBandLines() {
    RunWorkedCase();
    d_.resultTabs()->setCurrentWidget(FermiLevelPage());
    QCheckBox* box = d_.bandLinesCheck();
    QCOMPARE(box->parentWidget(), FermiLevelPage());
    QVERIFY(box->isChecked());
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("バンド端と不純物準位を表示"));
    SeriesChart& fermi = *d_.fermiLevelChart();
    fermi.FlushRedraw();
    // Shown: the range takes in Ev = 0 and the highest Ec, at the lowest T.
    const double ecTop = d_.bandGapChart()->YValue(d_.bandGapChart()->PointCount() - 1);
    QVERIFY(fermi.yAxis->range().lower < 0);
    QVERIFY(fermi.yAxis->range().upper > ecTop);
    QVERIFY(fermi.yAxis->range().upper < ecTop * 1.1);

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!d_.Results().FermiBandLines().visible());
    fermi.FlushRedraw();
    // Hidden: the Fermi level alone sets the range again.
    double lowest = fermi.YValue(0), highest = lowest;
    for (int i = 1; i < fermi.PointCount(); ++i) {
      lowest = std::min(lowest, fermi.YValue(i));
      highest = std::max(highest, fermi.YValue(i));
    }
    QCOMPARE(fermi.yAxis->range(), QCPRange(lowest, highest));

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(d_.Results().FermiBandLines().visible());
  }

  // Pictures of the new views for a person to look at; written only when
  // OLVASTI_SCREENSHOT_DIR names a directory.
  void screenshots() {
    const QString out = qEnvironmentVariable("OLVASTI_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("OLVASTI_SCREENSHOT_DIR not set");
    d_.SetUpWorkedCase();
    WindowDriver::WriteListRow(d_.donorList(), 2, "P", "1e15", "45");
    WindowDriver::WriteListRow(d_.acceptorList(), 2, "In", "1e14", "160");
    d_.SetRange("10", "1000", "10");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    d_.resultTabs()->setCurrentWidget(FermiLevelPage());
    d_.fermiLevelChart()->FlushRedraw();
    d_.fermiLevelChart()->replot();
    QVERIFY(d_.Window().grab().save(out + "/band-picture.png"));
    // The hover text over the point at 300 K.
    SeriesChart& fermi = *d_.fermiLevelChart();
    const QPointF at(fermi.xAxis->coordToPixel(1000.0 / 300),
                     fermi.yAxis->coordToPixel(fermi.YValue(fermi.PointCount() - 30)));
    QMouseEvent move(QEvent::MouseMove, at + QPointF(3, 3), fermi.mapToGlobal(at + QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&fermi, &move);
    QTest::qWait(50);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) QVERIFY(w->grab().save(out + "/hover.png"));
    QTest::mouseClick(d_.bandLinesCheck(), Qt::LeftButton);
    d_.fermiLevelChart()->FlushRedraw();
    d_.fermiLevelChart()->replot();
    QVERIFY(FermiLevelPage()->grab().save(out + "/band-picture-hidden.png"));
    ExportMenu()->popup(d_.Window().mapToGlobal(QPoint(200, 20)));
    QTest::qWait(50);
    QVERIFY(ExportMenu()->grab().save(out + "/export-menu.png"));
    ExportMenu()->hide();
    QVERIFY(d_.Window().menuBar()->grab().save(out + "/menu-bar.png"));
  }
};

QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
