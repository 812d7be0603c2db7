#pragma once
// Range check for an edit that takes a whole number. The edit-control side (checking
// keystrokes, refusing OK) belongs to the window layer and asks these two questions.

class TQVRIntValidator {
public:
    TQVRIntValidator(int min, int max);
    virtual ~TQVRIntValidator() = default;

    // Text while it is typed: blanks, an optional sign (minus only when the range has
    // negative numbers) and digits, so that typing can go on towards a valid number.
    virtual bool IsValidInput(const char* text) const;
    // Finished text: a whole number from min to max, both included; blanks around it
    // are allowed. An empty text counts as 0, as the dialogs read it back.
    virtual bool IsValid(const char* text) const;

    int Minimum() const { return Min; }
    int Maximum() const { return Max; }

private:
    int Min;
    int Max;
};
