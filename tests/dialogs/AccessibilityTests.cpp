#include "DialogsFixture.h"

#include <QAccessible>

#include <functional>
#include <vector>

namespace {

using DialogAccessibility = DialogsFixture;

QAccessibleInterface* Describe(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        visit(root->child(i));
        Walk(root->child(i), visit);
    }
}

// Every part of a window that a screen reader stops at carries a name.
void ExpectEveryStopNamed(QWidget* dialog) {
    int stops = 0;
    Walk(Describe(dialog), [&](QAccessibleInterface* node) {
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
std::vector<QObject*> ReadingOf(QWidget* dialog) {
    std::vector<QObject*> read;
    QAccessibleInterface* window = Describe(dialog);
    for (int i = 0; i < window->childCount(); ++i)
        read.push_back(window->child(i)->object());
    return read;
}

struct NamedPart {
    QObject* Part;
    QAccessible::Role Role;
    QString Name; // the name, or how it begins when it ends in "..."
};

TEST_F(DialogAccessibility, TheWindowsAndTheirPartsAreNamed) {
    // As a screen reader finds them: shown, their pictures decoded.
    aboutWindow()->show();
    helpWindow()->show();
    const std::vector<std::pair<QWidget*, std::vector<NamedPart>>> windows = {
        {aboutWindow(),
         {
             {aboutWindow(), QAccessible::Window, "About Corvane"},
             {aboutBanner(), QAccessible::Graphic, "Corvane banner"},
             {aboutIcon(), QAccessible::Graphic, "Dudivez Ostavin icon..."},
             {agreement(), QAccessible::EditableText, "Dudivez Ostavin End-User License Agreement"},
             {agreeButton(), QAccessible::Button, "Yes I Agree. [OK]"},
             {refuseButton(), QAccessible::Button, "No. I Don't Agree."},
         }},
        {helpWindow(),
         {
             {helpWindow(), QAccessible::Window, "Ostavin Help"},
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
            QAccessibleInterface* described = Describe(part.Part);
            const QString name = described->text(QAccessible::Name);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(described->role(), part.Role);
            if (part.Name.endsWith("..."))
                EXPECT_TRUE(name.startsWith(part.Name.chopped(3)));
            else
                EXPECT_EQ(name, part.Name);
        }
        ExpectEveryStopNamed(dialog);
    }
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
    EXPECT_EQ(ReadingOf(aboutWindow()), expected);
}

} // namespace
