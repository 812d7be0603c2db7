/*
 * Implements the two data objects so that each owns one heap state and a copy never shares it. The
 * combo box has a single selection, an index with its text, which Select updates together; the
 * list box has a list of indices in ascending order. Entries must be added before they can be
 * selected, as Select checks the index against the present strings.
 */
#include "owl/TransferData.h"

#include <algorithm>

struct TComboBoxData::TImpl {
    std::vector<std::string> Strings;
    int Index = -1;
    std::string Selection;
};

TComboBoxData::TComboBoxData() { P.Set(new TImpl); }
// Copies the state itself; a copied pointer would be deleted twice.
TComboBoxData::TComboBoxData(const TComboBoxData& o) { P.Set(new TImpl(*o.P.Get())); }
TComboBoxData& TComboBoxData::operator=(const TComboBoxData& o)
{
    if (this != &o) *P.Get() = *o.P.Get();
    return *this;
}
TComboBoxData::~TComboBoxData() { delete P.Get(); }

void TComboBoxData::AddString(const char* text, bool isSelected)
{
    auto* d = P.Get();
    d->Strings.emplace_back(text ? text : "");
    if (isSelected) Select(static_cast<int>(d->Strings.size()) - 1);
}

void TComboBoxData::Clear() { *P.Get() = TImpl(); }
void TComboBoxData::ResetSelections() { Select(-1); }

void TComboBoxData::Select(int index)
{
    auto* d = P.Get();
    // An index out of range clears the selection: with 3 entries, 3 gives -1 and an empty text.
    d->Index = index >= 0 && index < static_cast<int>(d->Strings.size()) ? index : -1;
    d->Selection = d->Index >= 0 ? d->Strings[static_cast<size_t>(d->Index)] : std::string();
}

void TComboBoxData::SelectString(const char* text)
{
    const auto& s = P.Get()->Strings;
    const auto it = std::find(s.begin(), s.end(), std::string(text ? text : ""));
    // The first exact match wins; without a match the old selection is cleared, unlike in the list
    // box.
    Select(it == s.end() ? -1 : static_cast<int>(it - s.begin()));
}

int TComboBoxData::GetSelIndex() const { return P.Get()->Index; }
const std::string& TComboBoxData::GetSelection() const { return P.Get()->Selection; }
// Index stays as it is, so the text may differ from the entry at that index.
void TComboBoxData::SetSelection(const std::string& text) { P.Get()->Selection = text; }
const std::vector<std::string>& TComboBoxData::GetStrings() const { return P.Get()->Strings; }

struct TListBoxData::TImpl {
    std::vector<std::string> Strings;
    std::vector<int> Selected;
};

TListBoxData::TListBoxData() { P.Set(new TImpl); }
TListBoxData::TListBoxData(const TListBoxData& o) { P.Set(new TImpl(*o.P.Get())); }
TListBoxData& TListBoxData::operator=(const TListBoxData& o)
{
    if (this != &o) *P.Get() = *o.P.Get();
    return *this;
}
TListBoxData::~TListBoxData() { delete P.Get(); }

void TListBoxData::AddString(const char* text, bool isSelected)
{
    auto* d = P.Get();
    d->Strings.emplace_back(text ? text : "");
    // The new entry has the highest index, so appending keeps the order.
    if (isSelected) d->Selected.push_back(static_cast<int>(d->Strings.size()) - 1);
}

void TListBoxData::Clear() { *P.Get() = TImpl(); }
void TListBoxData::ResetSelections() { P.Get()->Selected.clear(); }

void TListBoxData::Select(int index)
{
    auto* d = P.Get();
    if (index < 0 || index >= static_cast<int>(d->Strings.size())) return;
    if (std::find(d->Selected.begin(), d->Selected.end(), index) == d->Selected.end()) d->Selected.push_back(index);
    // Selecting 2 with 1 and 4 selected gives 1, 4, 2 and then 1, 2, 4; GetSelIndex relies on the
    // lowest being first.
    std::sort(d->Selected.begin(), d->Selected.end());
}

void TListBoxData::SelectString(const char* text)
{
    const auto& s = P.Get()->Strings;
    const auto it = std::find(s.begin(), s.end(), std::string(text ? text : ""));
    if (it != s.end()) Select(static_cast<int>(it - s.begin()));
}

const std::vector<int>& TListBoxData::GetSelIndices() const { return P.Get()->Selected; }
int TListBoxData::GetSelIndex() const { return P.Get()->Selected.empty() ? -1 : P.Get()->Selected.front(); }
const std::vector<std::string>& TListBoxData::GetStrings() const { return P.Get()->Strings; }
void TListBoxData::SetSelIndices(std::vector<int> indices)
{
    // Only the order is established here; range and duplicates are left to the caller.
    std::sort(indices.begin(), indices.end());
    P.Get()->Selected = std::move(indices);
}
