#include "DialogsFixture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/StaticText.h"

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
void ExpectEveryStopNamed(TForm* form) {
    int stops = 0;
    Walk(Describe(form), [&](QAccessibleInterface* node) {
        switch (node->role()) {
        case QAccessible::Button:
        case QAccessible::StaticText:
        case QAccessible::Graphic:
        case QAccessible::EditableText:
            ++stops;
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty())
                << form->Caption() << ": a nameless part of role " << node->role();
            break;
        default:
            break;
        }
    });
    EXPECT_GT(stops, 0);
}

// The objects a window's reading gives, in order.
std::vector<QObject*> ReadingOf(TForm* form) {
    std::vector<QObject*> read;
    QAccessibleInterface* window = Describe(form);
    for (int i = 0; i < window->childCount(); ++i)
        read.push_back(window->child(i)->object());
    return read;
}

TEST_F(DialogAccessibility, HelpWindowItsPictureAndEveryLabelAreNamed) {
    EXPECT_EQ(Describe(Form3)->text(QAccessible::Name), "Ostavin Help");
    EXPECT_EQ(Describe(Form3)->role(), QAccessible::Window);
    QAccessibleInterface* picture = Describe(Form3->Image1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_TRUE(picture->text(QAccessible::Name).startsWith("Picture of the calculator"));
    for (TLabel* label : {Form3->Label1, Form3->Label6, Form3->Label11, Form3->Label12}) {
        QAccessibleInterface* text = Describe(label);
        EXPECT_EQ(text->role(), QAccessible::StaticText);
        EXPECT_EQ(text->text(QAccessible::Name).toStdString(), label->Caption());
    }
    EXPECT_EQ(Describe(Form3->Button1)->text(QAccessible::Name), "Close Help");
    EXPECT_EQ(Describe(Form3->Button2)->role(), QAccessible::Button);
    ExpectEveryStopNamed(Form3);
}

TEST_F(DialogAccessibility, AboutWindowItsPicturesAndTheAgreementAreNamed) {
    EXPECT_EQ(Describe(Form2)->text(QAccessible::Name), "About Corvane");
    EXPECT_EQ(Describe(Form2)->role(), QAccessible::Window);
    EXPECT_EQ(Describe(Form2->Image1)->text(QAccessible::Name), "Corvane banner");
    EXPECT_EQ(Describe(Form2->Image2)->role(), QAccessible::Graphic);
    EXPECT_TRUE(Describe(Form2->Image2)->text(QAccessible::Name).contains("icon"));
    EXPECT_EQ(Describe(Form2->Memo1)->text(QAccessible::Name),
              "Dudivez Ostavin End-User License Agreement");
    EXPECT_EQ(Describe(Form2->OKButton1)->text(QAccessible::Name), "Yes I Agree. [OK]");
    EXPECT_EQ(Describe(Form2->Button1)->text(QAccessible::Name), "No. I Don't Agree.");
    ExpectEveryStopNamed(Form2);
}

// Made in another order, the window is read as it stands: the banner, the product lines from
// top to bottom with the icon beside them, the agreement, then its answers from left to right.
TEST_F(DialogAccessibility, AboutWindowIsReadFromTopToBottom) {
    const std::vector<QObject*> expected = {
        Form2->Image1,      Form2->StaticText1, Form2->Image2,      Form2->StaticText2,
        Form2->StaticText4, Form2->StaticText3, Form2->StaticText5, Form2->Memo1,
        Form2->Button1,     Form2->OKButton1,
    };
    EXPECT_EQ(ReadingOf(Form2), expected);
}

} // namespace
