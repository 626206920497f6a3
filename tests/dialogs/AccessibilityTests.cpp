#include "DialogsFixture.h"

#include <QAccessible>

#include <QLabel>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using DialogAccessibility = DialogsFixture;

QAccessibleInterface* describe(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        visit(root->child(i));
        walk(root->child(i), visit);
    }
}

// Every part of a window that a screen reader stops at carries a name.
void expectEveryStopNamed(QWidget* dialog) {
    int stops = 0;
    walk(describe(dialog), [&](QAccessibleInterface* node) {
        switch (node->role()) {
        case QAccessible::Button:
        case QAccessible::StaticText:
        case QAccessible::Graphic:
        case QAccessible::EditableText:
            ++stops;
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty())
                << dialog->windowTitle().toStdString() << ": a nameless part of role "
                << node->role();
            break;
        default:
            break;
        }
    });
    EXPECT_GT(stops, 0);
}

// The objects a window's reading gives, in order.
std::vector<QObject*> readingOf(QWidget* dialog) {
    std::vector<QObject*> read;
    QAccessibleInterface* window = describe(dialog);
    for (int i = 0; i < window->childCount(); ++i)
        read.push_back(window->child(i)->object());
    return read;
}

struct NamedPart {
    QObject* part;
    QAccessible::Role role;
    QString name; // the name, or how it begins when it ends in "..."
};

TEST_F(DialogAccessibility, TheWindowsAndTheirPartsAreNamed) {
    // As a screen reader finds them: shown, their pictures decoded.
    aboutWindow()->show();
    helpWindow()->show();
    const std::vector<std::pair<QWidget*, std::vector<NamedPart>>> windows = {
        {aboutWindow(),
         {
             {aboutWindow(), QAccessible::Dialog, "About Corvane"},
             {aboutBanner(), QAccessible::Graphic, "Corvane banner"},
             {aboutIcon(), QAccessible::Graphic, "Dudivez Ostavin icon..."},
             {agreement(), QAccessible::EditableText, "Dudivez Ostavin End-User License Agreement"},
             {agreeButton(), QAccessible::Button, "Yes I Agree. [OK]"},
             {refuseButton(), QAccessible::Button, "No. I Don't Agree."},
         }},
        {helpWindow(),
         {
             {helpWindow(), QAccessible::Dialog, "Ostavin Help"},
             {helpPicture(), QAccessible::Graphic, "Picture of the calculator..."},
             {helpWindow()->exitLabel, QAccessible::StaticText, "Exit"},
             {helpWindow()->displayLabel, QAccessible::StaticText, "Data Display"},
             {helpWindow()->rollWheelNote, QAccessible::StaticText,
              "(Also works with Mouse Wheel)"},
             {helpWindow()->introduction, QAccessible::StaticText,
              "Tormel's Dudivez Ostavin can be..."},
             {closeHelpButton(), QAccessible::Button, "Close Help"},
             {helpAboutButton(), QAccessible::Button, "About"},
         }},
    };
    for (const auto& [dialog, parts] : windows) {
        for (const NamedPart& part : parts) {
            QAccessibleInterface* described = describe(part.part);
            const QString name = described->text(QAccessible::Name);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(described->role(), part.role);
            if (part.name.endsWith("..."))
                EXPECT_TRUE(name.startsWith(part.name.chopped(3)));
            else
                EXPECT_EQ(name, part.name);
        }
        expectEveryStopNamed(dialog);
    }
}

// The labels a screen reader reads of a dialog by itself as it opens: those that label
// nothing, of three words or more (as Orca 43 counts them), from the top of the screen down.
std::vector<QObject*> looseLabelsOf(QWidget* dialog) {
    std::vector<std::pair<QRect, QObject*>> loose;
    walk(describe(dialog), [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        if (node->role() == QAccessible::StaticText && node->relations().isEmpty() &&
            name.split(' ', Qt::SkipEmptyParts).size() >= 3)
            loose.emplace_back(node->rect(), node->object());
    });
    std::stable_sort(loose.begin(), loose.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    std::vector<QObject*> labels;
    for (const auto& [place, label] : loose)
        labels.push_back(label);
    return labels;
}

// Help opens as a dialog that a screen reader reads through: none of its texts is loose, so
// the reader reads the dialog's description, which is every text in an order that makes sense
// without the picture, each label with the part it points at; the captions stay as they show.
TEST_F(DialogAccessibility, HelpIsReadAsItOpensInAnOrderThatNeedsNoPicture) {
    HelpWindow* help = helpWindow();
    QAccessibleInterface* window = describe(help);
    ASSERT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_TRUE(looseLabelsOf(help).empty());
    const QString reading = window->text(QAccessible::Description);

    struct Text {
        QLabel* label;
        bool pointsAt; // says which part of the calculator it names
    };
    const Text inOrder[] = {
        {help->introduction, false}, {help->displayLabel, true},   {help->displayMenuNote, false},
        {help->rollLabel, true},     {help->rollWheelNote, false}, {help->copyLabel, true},
        {help->pasteLabel, true},    {help->memoryLabel, true},    {help->keypadLabel, true},
        {help->menuLabel, true},     {help->minimizeLabel, true},  {help->exitLabel, true},
    };
    ASSERT_EQ(std::size(inOrder), controlsOf<QLabel>(help).size() - 1) << "a text left out";
    qsizetype after = 0;
    for (const Text& text : inOrder) {
        QAccessibleInterface* label = describe(text.label);
        const QString caption = text.label->text();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(label->text(QAccessible::Name), caption);
        // The picture's label: what it points at lies there.
        const auto relations = label->relations(QAccessible::Labelled);
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations[0].first->object(), helpPicture());
        const QString pointsAt = label->text(QAccessible::Description);
        EXPECT_EQ(pointsAt.isEmpty(), !text.pointsAt);
        const QString said = text.pointsAt ? caption + ": " + pointsAt : caption;
        const qsizetype at = reading.indexOf(said, after);
        ASSERT_GE(at, after) << "not in the reading, or out of order";
        after = at + said.size();
    }
    EXPECT_TRUE(reading.endsWith("Exit: the close box at the right of the title bar."))
        << reading.toStdString();
}

// About opens as a dialog whose product lines a screen reader reads by itself, from the top
// down; its pictures are images from the start, before they are decoded as it first shows,
// and not lines to read.
TEST_F(DialogAccessibility, AboutReadsItsProductLinesAsItOpens) {
    for (QLabel* picture : {aboutBanner(), aboutIcon(), helpPicture()})
        EXPECT_EQ(describe(picture)->role(), QAccessible::Graphic)
            << picture->objectName().toStdString();
    EXPECT_EQ(describe(aboutWindow())->role(), QAccessible::Dialog);
    const std::vector<QObject*> read = looseLabelsOf(aboutWindow());
    ASSERT_GE(read.size(), 2);
    EXPECT_EQ(read[0], aboutWindow()->productLine);
    EXPECT_EQ(read[1], aboutWindow()->versionLine);
}

// Made in another order, the window is read as it stands: the banner, the product lines from
// top to bottom with the icon beside them, the agreement, then its answers from left to right.
TEST_F(DialogAccessibility, AboutWindowIsReadFromTopToBottom) {
    const std::vector<QObject*> expected = {
        aboutBanner(),
        aboutWindow()->productLine,
        aboutIcon(),
        aboutWindow()->versionLine,
        aboutWindow()->editionLine,
        aboutWindow()->copyrightLine,
        aboutWindow()->supportLine,
        agreement(),
        refuseButton(),
        agreeButton(),
    };
    EXPECT_EQ(readingOf(aboutWindow()), expected);
}

} // namespace
