// The untyped parts of the pointer lists and the indexed array (Container.h), compiled once.

#include "Container.h"

size_t TZeigerliste::StelleVon(const void* e) const
{
    return static_cast<size_t>(std::find(items_.begin(), items_.end(), e) - items_.begin());
}

void TZeigerliste::NachGleichenEinordnen(size_t ab, Kleiner kleiner)
{
    const auto mitte = items_.begin() + static_cast<std::ptrdiff_t>(ab);
    // Elements read back from a save come sorted already: one pass tells so.
    if (!std::is_sorted(mitte, items_.end(), kleiner)) std::stable_sort(mitte, items_.end(), kleiner);
    if (ab > 0) std::inplace_merge(items_.begin(), mitte, items_.end(), kleiner);
    ++stand_;
}

void TZeigerliste::IndexAufbauen(Nummer nummer) const
{
    index_.clear();
    tabelle_.clear();
    indexArt_ = nummer;
    indexStand_ = stand_;
    if (items_.empty()) return;
    long kleinste = nummer(items_.front()), groesste = kleinste;
    for (const void* e : items_) {
        kleinste = std::min(kleinste, nummer(e));
        groesste = std::max(groesste, nummer(e));
    }
    // The table when it takes at most four slots per element.
    if (groesste - kleinste < 4 * static_cast<long>(items_.size()) + 64) {
        tabelle_.assign(static_cast<size_t>(groesste - kleinste + 1), nullptr);
        tabelleAb_ = kleinste;
        for (void* e : items_) {
            void*& platz = tabelle_[static_cast<size_t>(nummer(e) - kleinste)];
            if (!platz) platz = e; // the first of equal numbers, front to back
        }
        return;
    }
    index_.reserve(items_.size());
    for (void* e : items_) index_.emplace_back(nummer(e), e);
    std::stable_sort(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

unsigned TZeigerfeld::Belegt() const
{
    return static_cast<unsigned>(std::count_if(items_.begin(), items_.end(), [](const void* p) { return p != nullptr; }));
}

void TZeigerfeld::Leeren() { std::fill(items_.begin(), items_.end(), nullptr); }
