// SPDX-License-Identifier: GPL-3.0-or-later
// The small controls: what the user does raises their events, what the
// program sets does not.
#include <QtTest>

#include <QLineEdit>
#include <QSignalSpy>

#include "widgets/Controls.h"

using namespace olvasti;

// Drives the small controls with simulated keys and mouse clicks and counts the Change or Click
// signals they raise, while calls to their setters must raise none. Each test builds its own
// control; the combo tests share Fill, which gives two items and a starting text that is not one
// of them. Controls that take input are shown and waited on first, so that keys and clicks reach
// an exposed window.
class ControlsTest : public QObject {
  Q_OBJECT

  static void Fill(EditableCombo& combo) {
    // Two items for the arrow keys to step through; the text set next matches neither, so the
    // index starts at -1.
    combo.addItems({QStringLiteral("Si"), QStringLiteral("Ge")});
    combo.SetText(QStringLiteral("試料"));
  }

 private slots:
  // Each arrow step or typed letter counts as one change and Enter adds none: "vv" goes from -1 to
  // 0 to 1, two changes ending on Ge, while "Sb" appends two letters to 試料 for two changes and
  // index -1.
  void comboBoxUserActions_data() {
    // typed into the field; "v" = arrow down, "^" = up, "\n" = Enter
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("pick the first item") << "v" << 1 << 0 << "Si";
    QTest::newRow("pick the second item") << "vv" << 2 << 1 << "Ge";
    QTest::newRow("type a name") << "Sb" << 2 << -1 << "試料Sb";
    QTest::newRow("type a name and Enter") << "Sb\n" << 2 << -1 << "試料Sb";
    QTest::newRow("type, then pick") << "xv" << 2 << 0 << "Si";
    QTest::newRow("pick, then type") << "vx" << 2 << -1 << "Six";
  }

  void comboBoxUserActions() {
    QFETCH(QString, keys);
    QFETCH(int, changes);
    QFETCH(int, index);
    QFETCH(QString, text);
    EditableCombo combo;
    Fill(combo);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy spy(&combo, &EditableCombo::Change);
    // Arrows go to the combo itself, while letters and Enter go to its line edit.
    for (QChar k : keys) {
      if (k == u'v') QTest::keyClick(&combo, Qt::Key_Down);
      else if (k == u'^') QTest::keyClick(&combo, Qt::Key_Up);
      else if (k == u'\n') QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
      else {
        // Moving the cursor to the end first makes each letter append, so picking Si and then
        // typing x gives Six.
        combo.lineEdit()->end(false);
        QTest::keyClick(combo.lineEdit(), k.toLatin1());
      }
    }
    QCOMPARE(spy.count(), changes);
    QCOMPARE(combo.ItemIndex(), index);
    QCOMPARE(combo.Text(), text);
    QCOMPARE(combo.count(), 2);  // typed texts never join the items
  }

  // The spy is attached before Fill, so filling counts as setting and must stay silent too.
  void comboBoxSettersAreSilent() {
    EditableCombo combo;
    QSignalSpy spy(&combo, &EditableCombo::Change);
    Fill(combo);
    QCOMPARE(combo.ItemIndex(), -1);
    QCOMPARE(combo.Text(), QStringLiteral("試料"));
    combo.SetItemIndex(1);
    QCOMPARE(combo.ItemIndex(), 1);
    QCOMPARE(combo.Text(), QStringLiteral("Ge"));
    combo.SetText(QStringLiteral("Sb"));
    QCOMPARE(combo.ItemIndex(), -1);
    QCOMPARE(combo.Text(), QStringLiteral("Sb"));
    combo.SetItemIndex(0);
    QCOMPARE(combo.ItemIndex(), 0);
    QCOMPARE(spy.count(), 0);
  }

  void comboBoxTypedNameIsNotAnIndex() {
    // Typing an item's name is typing: the index stays -1 until the user picks.
    EditableCombo combo;
    Fill(combo);
    // Cleared first, so that the typed text is exactly the item name Ge.
    combo.SetText(QString());
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("Ge"));
    QCOMPARE(combo.Text(), QStringLiteral("Ge"));
    QCOMPARE(combo.ItemIndex(), -1);
  }

  // Clicks land on the indicator, where a radio button takes them.
  static void ClickItem(RadioGroupBox& group, int i) {
    QRadioButton* b = group.Button(i);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
  }

  void radioGroupClicksOnlyOnChange() {
    RadioGroupBox group(QString(), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    group.resize(145, 73);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Set before the spy exists, so only what follows is counted.
    group.SetItemIndex(2);
    QSignalSpy spy(&group, &RadioGroupBox::Click);
    QCOMPARE(spy.count(), 0);
    ClickItem(group, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(group.ItemIndex(), 0);
    ClickItem(group, 0);  // already selected
    QCOMPARE(spy.count(), 1);
    // A setter moving the selection stays silent yet unchecks 0, so the next click on 0 is a
    // change again.
    group.SetItemIndex(1);
    QCOMPARE(spy.count(), 1);
    QVERIFY(group.Button(1)->isChecked());
    QVERIFY(!group.Button(0)->isChecked());
    ClickItem(group, 0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(group.ItemIndex(), 0);
  }

  void radioGroupItemsShareTheArea() {
    RadioGroupBox group(QString(), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    group.resize(145, 73);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Each button must lie inside the box and clear of the one before it.
    for (int i = 0; i < 3; ++i) {
      const QRect r = group.Button(i)->geometry();
      QVERIFY(group.rect().contains(r));
      if (i > 0) QVERIFY(!r.intersects(group.Button(i - 1)->geometry()));
    }
  }

  void statusBarPanel() {
    // 50 is the panel width checked at the end.
    PanelStatusBar bar(50);
    bar.SetPanelText(QStringLiteral("待機中"));
    QCOMPARE(bar.PanelText(), QStringLiteral("待機中"));
    auto* panel = bar.findChild<QLabel*>();
    QVERIFY(panel);
    QCOMPARE(panel->width(), 50);
  }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
