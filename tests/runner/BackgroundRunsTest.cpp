// SPDX-License-Identifier: GPL-3.0-or-later
// Files computed as runs to compare, on a thread of their own: the runs are
// those the core computes from the same files, a file that fails is named
// and the others still come, a cancel ends the work at once.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <variant>
#include <vector>

#include "core/npfile/BoundedRead.h"
#include "core/npfile/NpFormat.h"
#include "core/sweep/FileRun.h"
#include "runner/BackgroundRuns.h"

using namespace olvasti;

namespace {

QString TestData(const char* name) {
  return qEnvironmentVariable("OLVASTI_TEST_DATA") + u'/' + QLatin1String(name);
}

// The run of a file computed directly, on one thread.
Run DirectRun(const QString& path) {
  const auto bytes = ReadBoundedFile(path.toStdString());
  const auto read = ReadNpFile(std::get<std::string>(bytes));
  auto prepared = PrepareRun(OpenedInputs(std::get<NpFile>(read)), RunNameOfFile(path.toStdString()));
  Run run = std::get<Run>(std::move(prepared));
  const std::atomic<bool> goOn{false};
  ComputeRun(run, goOn, {}, 1);
  return run;
}

bool SamePoints(const Run& a, const Run& b) {
  if (a.Points.size() != b.Points.size()) return false;
  for (std::size_t i = 0; i < a.Points.size(); ++i) {
    const CarrierPoint p = a.Points[i].Point(), q = b.Points[i].Point();
    if (p.T != q.T || p.n != q.n || p.p != q.p || p.EF != q.EF || p.Eg != q.Eg ||
        a.Points[i].Type() != b.Points[i].Type())
      return false;
  }
  return true;
}

// What one piece of work signalled, in order.
struct Recorder {
  std::vector<Run> runs;
  std::vector<std::pair<QString, std::string>> failures;  // path, message
  std::vector<std::array<int, 3>> progress;
  int finished = 0;
  bool afterFinished = false;  // a signal came after Finished

  void Listen(BackgroundRuns& work) {
    QObject::connect(&work, &BackgroundRuns::RunReady, [this](const Run& run) {
      afterFinished |= finished > 0;
      runs.push_back(run);
    });
    QObject::connect(&work, &BackgroundRuns::FileFailed, [this](const QString& path, const Message& message) {
      afterFinished |= finished > 0;
      failures.emplace_back(path, message.Format());
    });
    QObject::connect(&work, &BackgroundRuns::Progress, [this](int done, int count, int percent) {
      afterFinished |= finished > 0;
      progress.push_back({done, count, percent});
    });
    QObject::connect(&work, &BackgroundRuns::Finished, [this] { ++finished; });
  }
};

// A file of `points` points (1 K up in steps of 1000/points K, silicon
// with the worked example's species) in `dir`.
QString LongFile(const QTemporaryDir& dir, const QString& name, double points) {
  CalculationInputs inputs;
  inputs.SampleName = "Si";
  inputs.Donors = {{"Sb", "1e16", "39"}};
  inputs.Acceptors = {{"B", "1e10", "45"}};
  inputs.Range = {1, 1000, 1000 / points};
  inputs.Sample = {1.17, 4.73, 636, 0.33, 0.55, 6};
  const std::string bytes = std::get<std::string>(WriteNpFile(inputs));
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path;
}

}  // namespace

class BackgroundRunsTest : public QObject {
  Q_OBJECT

 private slots:
  // Two files give two runs, in order, named by their files, each the run
  // the core computes from the file; the progress goes up to the end.
  void twoFilesGiveTheRunsOfTheCore() {
    const QStringList paths{TestData("worked-example.n_p"), TestData("degenerate-fermi-dirac.n_p")};
    BackgroundRuns work(paths, 2);
    Recorder seen;
    seen.Listen(work);
    QSignalSpy finished(&work, &BackgroundRuns::Finished);
    work.Start();
    QVERIFY(finished.wait(30000));
    QVERIFY(seen.failures.empty());
    QCOMPARE(seen.runs.size(), std::size_t{2});
    QCOMPARE(seen.runs[0].Name, std::string("worked-example"));
    QCOMPARE(seen.runs[1].Name, std::string("degenerate-fermi-dirac"));
    for (int i = 0; i < 2; ++i) {
      const Run direct = DirectRun(paths[i]);
      const Run& got = seen.runs[static_cast<std::size_t>(i)];
      QCOMPARE(got.Points.size(), direct.Points.size());
      QVERIFY(SamePoints(got, direct));
      QVERIFY(got.Record.Donors == direct.Record.Donors);
      QCOMPARE(got.Inputs.CarrierStatistics, direct.Inputs.CarrierStatistics);
      QVERIFY(got.Samples == direct.Samples);
    }
    QCOMPARE(seen.runs[1].Inputs.CarrierStatistics, Statistics::FermiDirac);
    // Each file from 0 to 100 %, the files done counting up, then the end.
    QVERIFY(!seen.progress.empty());
    QCOMPARE(seen.progress.front(), (std::array<int, 3>{0, 2, 0}));
    QCOMPARE(seen.progress.back(), (std::array<int, 3>{2, 2, 0}));
    for (std::size_t i = 1; i < seen.progress.size(); ++i) {
      const auto& before = seen.progress[i - 1];
      const auto& now = seen.progress[i];
      QVERIFY(now[0] == before[0] ? now[2] > before[2] : now[0] == before[0] + 1 && now[2] == 0);
      QCOMPARE(now[1], 2);
    }
    const auto fileEnds = std::count(seen.progress.begin(), seen.progress.end(), std::array<int, 3>{0, 2, 100});
    QCOMPARE(fileEnds, 1);
    QCOMPARE(std::count(seen.progress.begin(), seen.progress.end(), std::array<int, 3>{1, 2, 100}), 1);
    QCOMPARE(seen.finished, 1);
    QVERIFY(!seen.afterFinished);
  }

  // A file that cannot be read, a damaged one, a refused one and one that
  // stops at a point that is not finite are each named with the message
  // Open or the run gives; the file among them is still computed.
  void failedFilesAreNamedAndTheOthersStillCome() {
    const QStringList paths{TestData("cut-in-donors.n_p"), TestData("no-such-file.n_p"),
                            TestData("worked-example.n_p"), TestData("negative-gap.n_p"),
                            TestData("gap-not-a-number.n_p")};
    BackgroundRuns work(paths, 1);
    Recorder seen;
    seen.Listen(work);
    QSignalSpy finished(&work, &BackgroundRuns::Finished);
    work.Start();
    QVERIFY(finished.wait(30000));
    QCOMPARE(seen.runs.size(), std::size_t{1});
    QCOMPARE(seen.runs[0].Name, std::string("worked-example"));
    QCOMPARE(seen.runs[0].Points.size(), std::size_t{100});
    QCOMPARE(seen.failures.size(), std::size_t{4});
    const std::pair<QString, std::string> expected[] = {
        {paths[0], paths[0].toStdString() + " は 5 行しかなく、6 行目にあるはずのドナー 1 の準位がありません。"},
        {paths[1], paths[1].toStdString() + " を開けませんでした（ファイルがありません）。"},
        {paths[3], "T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。"},
        {paths[4], NotFinitePointMessage(300).Format()},
    };
    for (std::size_t i = 0; i < 4; ++i) {
      QCOMPARE(seen.failures[i].first, expected[i].first);
      QCOMPARE(seen.failures[i].second, expected[i].second);
    }
    QCOMPARE(seen.progress.back(), (std::array<int, 3>{5, 5, 0}));
    QCOMPARE(seen.finished, 1);
  }

  // A pipe with no writer would keep the thread waiting in open() for ever:
  // refused as Open refuses it.
  void pipeIsRefusedUnopened() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.n_p");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    BackgroundRuns work({fifo}, 1);
    Recorder seen;
    seen.Listen(work);
    QSignalSpy finished(&work, &BackgroundRuns::Finished);
    work.Start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(seen.failures.size(), std::size_t{1});
    QCOMPARE(seen.failures[0].second,
             FileReadMessage(fifo.toStdString(), {FileReadError::NotAFile}).Format());
  }

  // A cancel during a long file ends the work with Finished at once: the
  // run in progress and the files after it give nothing.
  void cancelEndsWithFinished() {
    QTemporaryDir dir;
    const QStringList paths{LongFile(dir, "a.n_p", 1e6), LongFile(dir, "b.n_p", 1e6)};
    BackgroundRuns work(paths, 1);
    Recorder seen;
    seen.Listen(work);
    QObject::connect(&work, &BackgroundRuns::Progress, &work, [&work](int, int, int percent) {
      if (percent >= 1) work.Cancel();
    });
    QSignalSpy finished(&work, &BackgroundRuns::Finished);
    work.Start();
    QVERIFY(finished.wait(30000));
    QVERIFY(seen.runs.empty());
    QVERIFY(seen.failures.empty());
    QCOMPARE(seen.progress.back()[0], 0);
    QVERIFY(seen.progress.back()[2] < 50);
    QCOMPARE(seen.finished, 1);
  }

  // Deleted while it computes: the thread stops, nothing is signalled
  // afterwards, and the destructor does not wait for the run's end.
  void destructorCancelsAndJoins() {
    QTemporaryDir dir;
    const QString path = LongFile(dir, "a.n_p", 1e6);
    Recorder seen;
    {
      BackgroundRuns work({path}, 2);
      seen.Listen(work);
      work.Start();
      QTest::qWait(50);
    }
    QTest::qWait(50);
    QVERIFY(seen.runs.empty());
    QCOMPARE(seen.finished, 0);
  }
};

QTEST_GUILESS_MAIN(BackgroundRunsTest)
#include "BackgroundRunsTest.moc"
