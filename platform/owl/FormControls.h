#pragma once
// Controls of the forms: TDatePicker (a date typed or chosen from a calendar to drop down), TPictureView (a
// picture file scaled into its box), TMaskEdit (an edit whose text must fill a mask or match
// a pattern), TButtonEdit (an edit with an ellipsis button), TLinkLabel (a text that opens
// something when clicked). In dialog templates each is a CONTROL of its class name
// ("TDatePicker", "TPictureView", "TMaskEdit", "TButtonEdit", "TLinkLabel").

#include "owl/Controls.h"

#include <QImage>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QToolButton;

// A date as a German desktop takes it typed: "dd.mm.yyyy" (day and month also with one digit)
// or the eight digits "ddmmyyyy", blanks around it ignored; the year 1601 to 9999. A text that
// is no such day (31.02.2026, 13.01.2000) gives false and leaves the three numbers.
bool DatumLesen(const std::string& text, int& year, int& month, int& day);

// A date typed into its field or chosen from the calendar its button drops down. A typed text
// becomes the date as soon as it is one (DatumLesen) and is shown in the form dd.mm.yyyy when
// the field is left; a text that is no date stays as typed, the date stays the one before,
// and TextIsDate tells the form, which refuses it with its message.
class TDatePicker : public TControl
{
public:
    static constexpr const char* ClassName = "TDatePicker";
    TDatePicker(TWindow* parent, int resourceId, TModule* module = nullptr);
    TDatePicker(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }

    // A day that does not exist (2000-02-30, month 13, year 0) gives false and changes nothing.
    bool SetDate(uint16_t year, uint16_t month, uint16_t day);
    void GetDate(uint16_t& year, uint16_t& month, uint16_t& day) const;
    void SetToday();
    // The date as text, "dd.mm.yyyy" (GetCaption gives the same).
    std::string GetDateText() const;
    // The text in the field as the user typed it, and whether it is a date (true without a window).
    std::string GetTypedText() const;
    bool TextIsDate() const;
    // The user chose another date.
    std::function<void(TDatePicker&)> OnChange;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    std::string ReadText() const override { return GetDateText(); }
    void ForgetWidgets() override;

private:
    void Getippt(const QString& text);
    void Verlassen();
    void Kalender();
    void Zeigen();
    QPointer<QWidget> Edit; // the line edit
    int Jahr, Monat, Tag;
};

// Largest picture file a picture view reads [bytes], and its largest picture [pixels].
inline constexpr int64_t BildAnsichtHoechstBytes = 20ll * 1024 * 1024;
inline constexpr int64_t BildAnsichtHoechstPixel = 64ll * 1000 * 1000;

class TPictureView : public TControl
{
public:
    static constexpr const char* ClassName = "TPictureView";
    TPictureView(TWindow* parent, int resourceId, TModule* module = nullptr);
    TPictureView(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }

    // A BMP, JPEG or PNG file (path in Windows-1252): only a regular file of at most
    // BildAnsichtHoechstBytes holding at most BildAnsichtHoechstPixel pixels; a FIFO or
    // device is never opened. Any failure keeps the picture shown and gives false.
    bool LoadFromFile(const char* path);
    void SetPicture(const QImage& picture);
    void Clear();
    bool HasPicture() const { return !Picture.isNull(); }
    const QImage& GetPicture() const { return Picture; }
    // Where the picture stands in the box: scaled without distortion to fill it as far as it
    // can, centred [pixels, in the control].
    QRect PictureRect() const;
    // The same for a picture of that size in a box of that size.
    static QRect FitInto(const QSize& picture, const QSize& box);

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override { View = nullptr; }

private:
    QImage Picture;
    QPointer<QWidget> View;
};

class TMaskEdit : public TEdit
{
public:
    static constexpr const char* ClassName = "TMaskEdit";
    TMaskEdit(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
    TMaskEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit = 0,
              TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }

    // An edit mask as "0000;1;_": before the first ';' the positions ('0' a digit that must
    // be there, '9' a digit that may, 'L'/'l' a letter, 'A'/'a' a letter or digit, 'C'/'c' any
    // character, '\' takes the next character as it stands, any other character stands for
    // itself); the rest (whether literals are kept, the blank character) changes nothing
    // here. An entry that does not fill the mask is refused when the field is left.
    void SetEditMask(const char* mask);
    // A pattern (regular expression) the whole text must match, "(\d{4})?" for four digits or
    // none; a text that could not become a match cannot be typed.
    void SetPattern(const char* pattern);
    // The message shown when an incomplete entry is left (Windows-1252); every mask edit made
    // afterwards starts with the default text set here.
    void SetErrorText(const char* text);
    static void SetDefaultErrorText(const char* text);
    // Whether the text fills the mask or matches the pattern.
    bool IsComplete() const;
};

class TButtonEdit : public TEdit
{
public:
    static constexpr const char* ClassName = "TButtonEdit";
    TButtonEdit(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
    TButtonEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit = 0,
                TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }
    // As a click on the ellipsis button does.
    void ClickButton();
    // The ellipsis button was clicked (button index 0).
    std::function<void(TButtonEdit&, int button)> OnButtonClick;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override;

private:
    QPointer<QToolButton> Button;
};

class TLinkLabel : public TStatic
{
public:
    static constexpr const char* ClassName = "TLinkLabel";
    TLinkLabel(TWindow* parent, int resourceId, TModule* module = nullptr);
    TLinkLabel(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }
    // The address a click opens (AdresseOeffnen: web and mail addresses only); empty: none.
    void SetAddress(const std::string& address) { Address = address; }
    const std::string& GetAddress() const { return Address; }
    // As a click does: OnClick, then the address.
    void Click();
    std::function<void(TLinkLabel&)> OnClick;
    bool HandleQtEvent(QObject* target, QEvent* event) override;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;

private:
    std::string Address;
};

// A frame with its caption and radio buttons in columns, filled column by column; its value is
// the index of the item chosen (-1 for none). The user's choice reaches the parent as
// BN_CLICKED; the program's SetItemIndex tells nobody.
class TRadioGroup : public TControl
{
public:
    static constexpr const char* ClassName = "TRadioGroup";
    TRadioGroup(TWindow* parent, int resourceId, TModule* module = nullptr);
    TRadioGroup(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }

    // The items' texts (Windows-1252); the choice is cleared.
    void SetItems(const std::vector<std::string>& items);
    const std::vector<std::string>& GetItems() const { return Items; }
    void SetColumns(int columns);
    int GetColumns() const { return Columns; }
    int GetItemIndex() const { return Index; }
    // An index outside the items clears the choice.
    void SetItemIndex(int index);
    // The button of an item (for tests and pictures); nullptr outside the items or without a window.
    QWidget* GetItemWidget(int index) const;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowText(const std::string& text) override;
    void ForgetWidgets() override;

private:
    void BuildButtons();
    void ShowIndex();
    std::vector<std::string> Items;
    int Columns = 1;
    int Index = -1;
    QPointer<QGroupBox> Frame;
    QPointer<QButtonGroup> Buttons;
};
