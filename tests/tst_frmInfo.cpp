// SPDX-License-Identifier: MIT
// The card information window as a user reads it.

#include "Fixture.h"

#include "ledger/u_TGame.h"

#include <QAccessible>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

// The slots check App->Info, the shared card information window, either by calling its Setup
// directly or by opening it from the main window in Info mode; the helpers below find its children
// by object name.
class TestFrmInfo : public WindowsTest {
    Q_OBJECT
private slots:
    void windowFrame();
    void showsTheCard_data();
    void showsTheCard();
    void nothingOfThePreviousCardRemains();
    void ruleTextLinesAreSeparateLines();
    void closeButtonEndsTheDisplay();
    void ownersAreNamed_data();
    void ownersAreNamed();

private:
    // Returns the current text of a QLabel in the information window, found by object name, so
    // each check compares exactly what the user reads.
    QString Text(const char* Name) { return Child<QLabel>(&App->Info, Name)->text(); }
    QPlainTextEdit* Memo() { return Child<QPlainTextEdit>(&App->Info, "memDesc"); }
};

// Checks the fixed frame of the window, the position of the rule-text box and the science row, and
// the name a screen reader announces for the rule text.
void TestFrmInfo::windowFrame()
{
    QCOMPARE(App->Info.windowTitle(), QStringLiteral("Quorvane - Ver. 1.8.0.0"));
    QCOMPARE(App->Info.size(), QSize(384, 567));
    QVERIFY(Memo()->isReadOnly());
    // The rule text gives up a line to who owns the card.
    QCOMPARE(Memo()->geometry(), QRect(8, 298, 369, 215));
    QCOMPARE(Child<QWidget>(&App->Info, "panSci")->geometry(), QRect(-1, 200, 385, 41));
    // No Setup call runs in this slot, and the Crafts row reads 0.
    QCOMPARE(Text("labCra"), QStringLiteral("Crafts: 0"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Memo())->text(QAccessible::Name), QStringLiteral("Rule text"));
}

// Each row gives a card number and the window's expected content: the name with its dots, victory
// points, the five credit rows in Arts, Civics, Crafts, Religion, Science order, the bonus line,
// and whether any rule text appears.
void TestFrmInfo::showsTheCard_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vp");
    QTest::addColumn<QStringList>("credits");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<bool>("hasText");
    QTest::newRow("Cloth Making") << 1 << "Cloth Making \u2022" << "VP: 1"
                                  << QStringList{"Arts: 5", "Civics: 0", "Crafts: 10", "Religion: 0", "Science: 0"}
                                  << "Bonus +10 to Naval Warfare" << true;
    QTest::newRow("Mythology") << 8 << "Mythology \u2022" << "VP: 1"
                               << QStringList{"Arts: 5", "Civics: 0", "Crafts: 0", "Religion: 10", "Science: 0"}
                               << "Bonus +10 to Literacy" << true;
    QTest::newRow("Drama and Poetry") << 13 << "Drama & Poetry \u2022" << "VP: 1"
                                      << QStringList{"Arts: 10", "Civics: 0", "Crafts: 0", "Religion: 5", "Science: 0"}
                                      << "Bonus +10 to Rhetoric" << true;
    // Literacy is the row without rule text, so the check below expects an empty box.
    QTest::newRow("Literacy") << 18 << "Literacy \u2022\u2022" << "VP: 3"
                              << QStringList{"Arts: 10", "Civics: 10", "Crafts: 5", "Religion: 5", "Science: 5"}
                              << "Bonus +20 to Mathematics" << false;
    // Wonder has no bonus, so its bonus label must read as an empty string.
    QTest::newRow("Wonder") << 51 << "Wonder \u2022\u2022\u2022" << "VP: 6"
                            << QStringList{"Arts: 20", "Civics: 0", "Crafts: 20", "Religion: 0", "Science: 0"} << ""
                            << true;
}

void TestFrmInfo::showsTheCard()
{
    QFETCH(int, card);
    QFETCH(QString, name);
    QFETCH(QString, vp);
    QFETCH(QStringList, credits);
    QFETCH(QString, bonus);
    QFETCH(bool, hasText);
    App->Info.Setup(card);
    QCOMPARE(Text("labName"), name);
    QCOMPARE(Text("labVP"), vp);
    // Same order as the credits column, so index g pairs each label with its expected text.
    const char* Rows[] = {"labArt", "labCiv", "labCra", "labRel", "labSci"};
    for (int g = 0; g < 5; ++g)
        QCOMPARE(Text(Rows[g]), credits[g]);
    QCOMPARE(Text("labBonus"), bonus);
    // Only whether the box is empty is compared, not the wording.
    QCOMPARE(Memo()->toPlainText().isEmpty(), !hasText);
}

void TestFrmInfo::nothingOfThePreviousCardRemains()
{
    // Card 1 has rule text (see the data rows) and card 5 has none, so an empty box after the
    // second Setup shows the first card's text was cleared.
    App->Info.Setup(1);
    App->Info.Setup(5);
    QCOMPARE(Text("labName"), QStringLiteral("Empiricism \u2022"));
    QCOMPARE(Text("labBonus"), QStringLiteral("Bonus +10 to Medicine"));
    QCOMPARE(Text("labArt"), QStringLiteral("Arts: 5"));
    QCOMPARE(Text("labSci"), QStringLiteral("Science: 10"));
    QCOMPARE(Memo()->toPlainText(), QString());
    // Every card from Democracy on makes no other card cheaper.
    for (int Card = 35; Card <= 51; ++Card) {
        App->Info.Setup(Card);
        QCOMPARE(Text("labBonus"), QString());
    }
}

void TestFrmInfo::ruleTextLinesAreSeparateLines()
{
    App->Info.Setup(2); // a rule text of two lines
    // The description of card 2 separates its lines with carriage returns; the box must turn each
    // one into its own text block instead of showing one block with a raw carriage return.
    const QStringList Lines = QString::fromUtf8(CardDescriptions(2)).split(QLatin1Char('\r'));
    QCOMPARE(Lines.size(), 2);
    QTextDocument* Document = Memo()->document();
    QCOMPARE(Document->blockCount(), 2);
    QCOMPARE(Document->firstBlock().text(), Lines[0]);
    QCOMPARE(Document->lastBlock().text(), Lines[1]);
    // Card 10's rule text is one long sentence; it is kept whole and left to wrap at the widget's
    // width.
    App->Info.Setup(10);
    QCOMPARE(Memo()->toPlainText(),
             QStringLiteral("Acquire 10 additional points of credit tokens in any combination of colors."));
    QCOMPARE(Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestFrmInfo::closeButtonEndsTheDisplay()
{
    bool Shown = false;
    // Runs while the window is open modally: records whether it is App->Info showing card 32 of
    // page 1, then presses Close so the click that opened it can return.
    const WhenModalOpens Answer([&](QWidget* Window) {
        Shown = Window == &App->Info && Text("labName") == QStringLiteral("Calendar \u2022\u2022");
        QTest::mouseClick(Child<QPushButton>(Window, "btnClose"), Qt::LeftButton);
    });
    // Info mode first, so the card click below opens the information window instead of selecting
    // the card.
    QTest::mouseClick(Child<QPushButton>(Main, "btnInfo"), Qt::LeftButton);
    QTest::mouseClick(CardOf(Main, 1, 32), Qt::LeftButton);
    QVERIFY(Shown);
    QVERIFY(!App->Info.isVisible());
}

// Three players (1 Anna, 2 without a name, 3 Dmitri), each of whom owns Monarchy, has it in the
// basket, or neither; what the information window, opened from the third page, and the card's
// tooltip say of who has it.
void TestFrmInfo::ownersAreNamed_data()
{
    QTest::addColumn<QString>("states"); // per player: o owns, b in the basket, - neither
    QTest::addColumn<QString>("owners");
    QTest::newRow("nobody") << "---" << "Owned by no player";
    QTest::newRow("one owner") << "o--" << "Owned by 1 Anna";
    QTest::newRow("owners and a basket") << "obo" << "Owned by 1 Anna, 3 Dmitri; in the basket of player 2";
    QTest::newRow("in a basket only") << "-b-" << "Owned by no player; in the basket of player 2";
}

void TestFrmInfo::ownersAreNamed()
{
    QFETCH(QString, states);
    QFETCH(QString, owners);
    // Card 7 is the card the data rows call Monarchy.
    const int Monarchy = 7;
    TGame& Game = Main->Game();
    // Two AddPlayer calls give the three players the data rows describe; RenamePlayer takes a
    // zero-based index, so index 0 reads "1 Anna", index 2 reads "3 Dmitri" and player 2 keeps no
    // name.
    Game.AddPlayer();
    Game.AddPlayer();
    Game.RenamePlayer(0, QStringLiteral("Anna"));
    Game.RenamePlayer(2, QStringLiteral("Dmitri"));
    // For each player not marked '-', its tab is clicked, then its Monarchy is selected; Confirm
    // buys it for 'o', while for 'b' the selection is left unconfirmed, which the expected text
    // reports as the basket.
    for (int k = 0; k < 3; ++k) {
        if (states[k] == QLatin1Char('-'))
            continue;
        QTest::mouseClick(Child<QTabWidget>(Main, "tacMain")->tabBar(), Qt::LeftButton, {},
                          Child<QTabWidget>(Main, "tacMain")->tabBar()->tabRect(k).center());
        QTest::mouseClick(CardOf(Main, k + 1, Monarchy), Qt::LeftButton);
        if (states[k] == QLatin1Char('o'))
            QTest::mouseClick(Child<QPushButton>(Main, "btnBuyConfirm"), Qt::LeftButton);
    }
    QString Read;
    const WhenModalOpens Answer([&](QWidget* Window) {
        Read = Text("labOwners");
        QTest::mouseClick(Child<QPushButton>(Window, "btnClose"), Qt::LeftButton);
    });
    QTest::mouseClick(Child<QPushButton>(Main, "btnInfo"), Qt::LeftButton);
    // The window is opened from page 3 in every row, so owners on other pages must be named as
    // well.
    QTest::mouseClick(CardOf(Main, 3, Monarchy), Qt::LeftButton);
    QCOMPARE(Read, owners);
    // The tooltip ends with the same line, where anybody has the card.
    const QString Tip = CardOf(Main, 3, Monarchy)->TipText();
    // With nobody holding the card the tooltip must not end in the owners line; otherwise it ends
    // with a newline and the same text the window showed.
    QCOMPARE(Tip.endsWith(QLatin1Char('\n') + owners), states != QLatin1String("---"));
    // The plain tooltip is the start of TipText, so the owners line is only added after it.
    QVERIFY(Tip.startsWith(CardOf(Main, 3, Monarchy)->toolTip()));
}

QTEST_MAIN(TestFrmInfo)
#include "tst_frmInfo.moc"
