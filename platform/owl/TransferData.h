#pragma once
// TComboBoxData, TListBoxData, TBytePointer: the transfer data of combo boxes and list
// boxes: the entries' texts (Windows-1252) and the selection. Dialogs exchange them inside
// byte-packed transfer records, so these classes are byte-aligned: their state lives on the
// heap behind a pointer kept in bytes, and a record packed to 1 never holds a misaligned
// member.

#include <cstring>
#include <string>
#include <vector>

namespace owl_detail {
template <class TImpl>
class TBytePointer {
public:
    TImpl* Get() const
    {
        TImpl* p;
        std::memcpy(&p, Bytes, sizeof p);
        return p;
    }
    void Set(TImpl* p) { std::memcpy(Bytes, &p, sizeof p); }

private:
    unsigned char Bytes[sizeof(void*)];
};
} // namespace owl_detail

class TComboBoxData {
public:
    TComboBoxData();
    TComboBoxData(const TComboBoxData& other);
    TComboBoxData& operator=(const TComboBoxData& other);
    ~TComboBoxData();

    void AddString(const char* text, bool isSelected = false);
    void Clear();
    void ResetSelections();
    // The entry at index becomes the selection (-1: none).
    void Select(int index);
    void SelectString(const char* text);
    int GetSelIndex() const;
    // The selected entry's text, or the edit text of an editable combo box.
    const std::string& GetSelection() const;
    void SetSelection(const std::string& text);
    const std::vector<std::string>& GetStrings() const;
    int GetSelCount() const { return GetSelIndex() >= 0 ? 1 : 0; }

private:
    struct TImpl;
    owl_detail::TBytePointer<TImpl> P;
};

class TListBoxData {
public:
    TListBoxData();
    TListBoxData(const TListBoxData& other);
    TListBoxData& operator=(const TListBoxData& other);
    ~TListBoxData();

    void AddString(const char* text, bool isSelected = false);
    void Clear();
    void ResetSelections();
    void Select(int index);
    void SelectString(const char* text);
    // The selected indices in ascending order; the first is the selection of a single-selection list.
    const std::vector<int>& GetSelIndices() const;
    int GetSelIndex() const;
    const std::vector<std::string>& GetStrings() const;
    int GetSelCount() const { return static_cast<int>(GetSelIndices().size()); }
    void SetSelIndices(std::vector<int> indices);

private:
    struct TImpl;
    owl_detail::TBytePointer<TImpl> P;
};

static_assert(alignof(TComboBoxData) == 1 && alignof(TListBoxData) == 1);
