// SPDX-License-Identifier: GPL-3.0-or-later
// Heavy doping in the window: the options menu's two effects, the run that
// takes them as the batch command does, the chart titles that name them,
// the notes after a run, Save and Open of the file's section, and the fit
// that refuses them.
#include <QtTest>

#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QTemporaryDir>

#include <atomic>
#include <variant>

#include "WindowDriver.h"
#include "core/materials/MaterialLibrary.h"
#include "core/npfile/NpFormat.h"
#include "core/physics/HeavyDoping.h"
#include "core/sweep/FileRun.h"
#include "core/sweep/HeavyDopingInputs.h"
#include "widgets/Translation.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

const QString kElectronTitle = QStringLiteral("電子濃度の温度依存性");

}  // namespace

class HeavyDopingTest : public QObject {
  Q_OBJECT

  WindowDriver d_;
  QTemporaryDir dir_;

  void Choose(bool levelLowering, bool gapNarrowing) const {
    for (const auto& [name, on] : {std::pair{"levelLoweringAction", levelLowering},
                                   std::pair{"gapNarrowingAction", gapNarrowing}}) {
      if (d_.Action(name)->isChecked() != on) d_.Action(name)->trigger();
    }
  }

  // Silicon with phosphorus `density` alone, at 300 and 310 K.
  void SetUpPhosphorus(const QString& density) const {
    d_.sampleCombo()->SetItemIndex(int(Material::Si));
    d_.Selection().OnSampleChosen();
    d_.WriteListRow(d_.donorList(), 1, QStringLiteral("P"), density, QStringLiteral("45"));
    d_.Lists().SetRowCounts(1, 0);
    d_.SetRange(QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("10"));
  }

  // The batch command's run of the window's record, point by point, against
  // the window's.
  void ExpectTheBatchCommandsPoints() const {
    auto prepared = PrepareRun(d_.Runs().RecordOfInputs(), "batch");
    QVERIFY(std::holds_alternative<Run>(prepared));
    Run& batch = std::get<Run>(prepared);
    const std::atomic<bool> cancel{false};
    ComputeRun(batch, cancel, {}, 1);
    const auto& kept = d_.Results().KeptResults();
    QCOMPARE(kept.size(), batch.Points.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      QCOMPARE(kept[i].Point().n, batch.Points[i].Point().n);
      QVERIFY(kept[i].Point().EF == batch.Points[i].Point().EF);
      QCOMPARE(kept[i].Point().Eg, batch.Points[i].Point().Eg);
    }
  }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  void menuHoldsTwoEffectsBothOff() {
    auto* menu = d_.Find<QMenu>("heavyDopingMenu");
    QCOMPARE(menu->title(), QStringLiteral("高濃度効果"));
    // In the options menu, after the statistics.
    QMenu* options = d_.Find<QMenu>("optionsMenu");
    QCOMPARE(options->actions().indexOf(menu->menuAction()),
             options->actions().indexOf(d_.Find<QMenu>("statisticsMenu")->menuAction()) + 1);
    QAction* lowering = d_.Action("levelLoweringAction");
    QAction* narrowing = d_.Action("gapNarrowingAction");
    QCOMPARE(menu->actions(), (QList<QAction*>{lowering, narrowing}));
    QCOMPARE(lowering->text(), QStringLiteral("準位低下"));
    QCOMPARE(narrowing->text(), QStringLiteral("禁制帯幅縮小"));
    QVERIFY(lowering->isCheckable() && narrowing->isCheckable());
    QVERIFY(!lowering->isChecked() && !narrowing->isChecked());
    // Each on its own.
    narrowing->trigger();
    QVERIFY(narrowing->isChecked() && !lowering->isChecked());
    lowering->trigger();
    QVERIFY(narrowing->isChecked() && lowering->isChecked());
  }

  // Si:P 2e20 is metallic with level lowering, as real material is; the
  // window computes the bits the batch command computes, and the titles name
  // the effect.
  void levelLoweringRunIsMetallic() {
    SetUpPhosphorus(QStringLiteral("2e20"));
    d_.ChooseStatistics(Statistics::FermiDirac);
    Choose(true, false);
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    const auto& kept = d_.Results().KeptResults();
    QCOMPARE(kept.size(), std::size_t(2));
    QVERIFY2(kept[0].Shown().n >= 0.95 * 2e20, qPrintable(QString::number(kept[0].Shown().n)));
    ExpectTheBatchCommandsPoints();
    QCOMPARE(d_.TitledCharts()[0]->Title(), kElectronTitle + QStringLiteral("（フェルミ・ディラック統計）\n準位低下"));
    // Nothing to say: the model holds the heavy doping.
    QVERIFY(!d_.boltzmannWarningLabel()->isVisible());
  }

  // With fixed levels the same sample is far from metallic, and the window
  // says so after the run, as the batch command does.
  void fixedLevelsAboveMottAreWarnedAbout() {
    SetUpPhosphorus(QStringLiteral("2e20"));
    d_.ChooseStatistics(Statistics::FermiDirac);
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Results().KeptResults()[0].Shown().n < 0.5 * 2e20);
    QVERIFY(d_.boltzmannWarningLabel()->isVisible());
    const std::optional<MottExcess> excess =
        FirstAboveMottDensity(std::vector<Impurity>{{2e20, 45}}, {}, MaterialConstants(Material::Si));
    QVERIFY(excess);
    QCOMPARE(d_.boltzmannWarningLabel()->text(), QString::fromStdString(MottWarning(*excess).Format()));
    QVERIFY(d_.Dialogs().Messages.empty());
    QCOMPARE(d_.TitledCharts()[0]->Title(), kElectronTitle + QStringLiteral("（フェルミ・ディラック統計）"));
  }

  // Gap narrowing: every point's Eg is the narrowed gap, as the batch
  // command computes it; both effects named.
  void gapNarrowingRunNarrowsEveryGap() {
    d_.SetUpDegenerateCase();
    Choose(true, true);
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    ExpectTheBatchCommandsPoints();
    const double narrowing = SlotboomGapNarrowing(1e19 + 1e17) * 1e-3;  // eV
    const ShownPoint first = d_.Results().KeptResults()[0].Shown();
    QVERIFY(std::abs(first.Eg - (1.16993 - narrowing)) < 1e-5);
    QCOMPARE(d_.TitledCharts()[0]->Title(),
             kElectronTitle + QStringLiteral("（ボルツマン近似）\n準位低下、禁制帯幅縮小"));
  }

  // Save writes the effects and Open restores them; without them the file
  // has no such section.
  void saveAndOpenKeepTheEffects() {
    d_.SetUpWorkedCase();
    d_.SetRange(QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("10"));
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    const QString plain = dir_.filePath("plain.n_p");
    d_.Save(plain);
    Choose(false, true);
    const QString heavy = dir_.filePath("heavy.n_p");
    d_.Save(heavy);
    const auto bytes = [](const QString& path) {
      QFile f(path);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray marker(kHeavyDopingMarker.data(), qsizetype(kHeavyDopingMarker.size()));
    QVERIFY(!bytes(plain).contains(marker));
    QVERIFY(bytes(heavy).contains(marker + "\r\nGapNarrowing"));

    Choose(true, false);
    d_.OpenFile(heavy);
    WAIT_FOR_RUN_END(d_);
    QVERIFY(!d_.Action("levelLoweringAction")->isChecked());
    QVERIFY(d_.Action("gapNarrowingAction")->isChecked());
    QCOMPARE(d_.TitledCharts()[0]->Title(), kElectronTitle + QStringLiteral("（ボルツマン近似）\n禁制帯幅縮小"));
    d_.OpenFile(plain);
    WAIT_FOR_RUN_END(d_);
    QVERIFY(!d_.Action("gapNarrowingAction")->isChecked());
  }

  // The longest titles, Fermi-Dirac with both effects, fit their charts line
  // by line in both languages.
  void longestTitlesFitTheCharts() {
    for (const Language language : {Language::Japanese, Language::English}) {
      d_.Close();
      UseLanguage(language);
      d_.Open();
      d_.SetUpDegenerateCase();
      d_.ChooseStatistics(Statistics::FermiDirac);
      Choose(true, true);
      d_.Start();
      WAIT_FOR_RUN_END(d_);
      for (SeriesChart* chart : d_.TitledCharts()) {
        auto* title = qobject_cast<QCPTextElement*>(chart->plotLayout()->element(0, 0));
        QVERIFY(title);
        QCOMPARE(title->text().count(u'\n'), 1);
        for (const QString& line : title->text().split(u'\n')) {
          const int width = QFontMetrics(title->font()).horizontalAdvance(line);
          QVERIFY2(width <= chart->width() - 16, qPrintable(line + u' ' + QString::number(width)));
        }
      }
    }
    UseLanguage(Language::Japanese);
  }

  // A material without a narrowing law keeps its gap, and the window says so.
  void sampleWithoutALawIsNamed() {
    d_.SetUpWorkedCase();
    d_.sampleCombo()->SetText(QStringLiteral("Mine"));
    d_.SetRange(QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("10"));
    Choose(false, true);
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.boltzmannWarningLabel()->isVisible());
    QVERIFY2(d_.boltzmannWarningLabel()->text().contains(QStringLiteral("\"Mine\"")),
             qPrintable(d_.boltzmannWarningLabel()->text()));
  }

  // A user material takes its own narrowing law: chosen in the list, or
  // named by the sample text.
  void userMaterialTakesItsOwnLaw() {
    std::vector<LibraryMaterial> materials = d_.Selection().Materials();
    LibraryMaterial mine = *FindMaterial("GaAs");
    mine.Name = "Mine";
    mine.GapNarrowing = GapNarrowingLaw{GapNarrowingLaw::Model::SlotboomDeGraaff, {}, {}, "S"};
    materials.push_back(mine);
    d_.Selection().SetMaterials(materials);
    d_.SetUpWorkedCase();
    d_.SetRange(QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("10"));
    d_.sampleCombo()->SetItemIndex(int(materials.size()) - 1);
    d_.Selection().OnSampleChosen();
    Choose(false, true);
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY(!d_.boltzmannWarningLabel()->isVisible());
    const double narrowing = SlotboomGapNarrowing(1e16 + 1e10) * 1e-3;
    const double gap = static_cast<double>(BandGap(mine.Sample, 300)) * phys::JouleToEV;
    QVERIFY(std::abs(d_.Results().KeptResults()[0].Shown().Eg - (gap - narrowing)) < 1e-9);
  }

  // The fit moves what the effects are computed from: refused with either on.
  void fitRefusesHeavyDoping() {
    d_.SetUpWorkedCase();
    Choose(true, false);
    d_.Action("fitAction")->trigger();
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t(1));
    QVERIFY(d_.Dialogs().Messages[0].Text.contains(QStringLiteral("高濃度効果")));
  }
};

QTEST_MAIN(HeavyDopingTest)
#include "HeavyDopingTest.moc"
