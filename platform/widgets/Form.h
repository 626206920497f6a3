#pragma once

#include "platform/widgets/Colors.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"

#include <QWidget>

#include <string>

class TGraphicControl;

enum class TBorderStyle { bsSingle, bsToolWindow };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter };

struct TBorderIcons {
    bool SystemMenu = true;
    bool Minimize = true;
    bool Maximize = true;
};

// Modifier keys held with a key.
struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
};

// Key codes the windows look at in their key-down handlers.
constexpr int VK_ESCAPE = 27;
constexpr int VK_F1 = 112;
constexpr int VK_F10 = VK_F1 + 9;
constexpr int VK_APPS = 93; // the Menu key

// A top-level window of fixed client size. Its events arrive at the protected handlers,
// each run through Dispatch so that a failure shows the error box.
class TForm : public QWidget, public TComponent {
public:
    explicit TForm(TComponent* owner);

    // Ends the loading of the layout (each component's Loaded), then the creation handler.
    void AfterConstruction();

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetClientSize(int width, int height);
    // Keeps the window's top-left corner and width.
    void SetClientHeight(int height);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetBorderStyle(TBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    void SetFormStyle(TFormStyle style);
    void SetPosition(TPosition position) { Position = position; }
    void SetColor(TColor color);
    TColor Color() const { return FormColor; }
    // The window's font, which its controls inherit unless given their own.
    void SetFont(const TFont& font);
    const TFont& Font() const { return FormFont; }

    void Show();
    void Hide() { QWidget::hide(); }

protected:
    virtual void DoCreate() {}
    virtual void DoPaint(QPainter&) {}
    virtual void DoKeyDown(int& key, TShiftState shift);
    virtual void DoKeyPress(char& key);
    virtual void DoMouseWheelDown(bool& handled);
    virtual void DoMouseWheelUp(bool& handled);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateWindowFlags();
    // The visible, enabled control whose caption letter is key, if any.
    TGraphicControl* ControlForCaptionLetter(char key) const;

    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    TBorderIcons BorderIcons;
    TFormStyle FormStyle = TFormStyle::fsNormal;
    TPosition Position = TPosition::poDesigned;
    TColor FormColor = clBtnFace;
    TFont FormFont;
    bool ShownBefore = false;
    int WheelRotation = 0;
};
