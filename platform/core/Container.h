#pragma once
// TISListImp, TSListImp, TIArrayAsVector, TShouldDelete: sorted lists and indexed arrays
// with the semantics of the container library the data model was written for:
// - a new element goes before the first element that is not less than it, so equal
//   keys are kept, the newest in front of the older equal ones;
// - searches and removals take the first match, front to back;
// - an indirect list either owns its elements (deletes them on Flush, Destroy and
//   destruction) or only points to them;
// - an indirect list finds an element by a number field (MitSchluessel) through a sorted
//   index of that field that it keeps and rebuilds after the list changed, not by a scan.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

enum TShouldDelete { NoDelete = 0, Delete = 1, DefDelete = 2 };

// Sorted list of pointers, ordered by T's operator< and searched by T's operator==.
template <class T> class TISListImp {
public:
    explicit TISListImp(bool owns = true) : owns_(owns) {}
    TISListImp(const TISListImp&) = delete;
    TISListImp& operator=(const TISListImp&) = delete;
    ~TISListImp() { Flush(); }

    void OwnsElements(bool owns) { owns_ = owns; }
    bool OwnsElements() const { return owns_; }

    // Inserts before the first element that is not less than t; returns 1.
    int Add(T* t)
    {
        auto it = std::find_if(items_.begin(), items_.end(), [t](const T* e) { return !(*e < *t); });
        items_.insert(it, t);
        ++stand_;
        return 1;
    }

    // Inserts behind the elements equal to t, so that equal keys keep the order they came
    // in (a list read back from a file then saves in the file's order); returns 1.
    int AddNachGleichen(T* t)
    {
        auto it = std::find_if(items_.begin(), items_.end(), [t](const T* e) { return *t < *e; });
        items_.insert(it, t);
        ++stand_;
        return 1;
    }

    // Adds the elements as AddNachGleichen would one after the other, in one pass and one
    // sort: equal keys keep the order they came in, behind the equal ones already listed.
    void AlleNachGleichen(std::vector<T*>&& neu)
    {
        if (neu.empty()) return;
        const auto alt = static_cast<std::ptrdiff_t>(items_.size());
        items_.insert(items_.end(), neu.begin(), neu.end());
        neu.clear();
        const auto kleiner = [](const T* a, const T* b) { return *a < *b; };
        // Elements read back from a save come sorted already: one pass tells so.
        if (!std::is_sorted(items_.begin() + alt, items_.end(), kleiner))
            std::stable_sort(items_.begin() + alt, items_.end(), kleiner);
        if (alt > 0) std::inplace_merge(items_.begin(), items_.begin() + alt, items_.end(), kleiner);
        ++stand_;
    }

    // The first element, front to back, whose number field Feld is n; nullptr for none.
    // The list keeps an index of that field, rebuilt after the list changed: a table with a
    // slot for each number from the smallest to the largest when the numbers lie close
    // (one look-up), else the sorted (number, element) pairs (a binary search). An element
    // changes its number only while it is not in the list; one changed in place all the
    // same is still found (by a scan).
    template <auto Feld> T* MitSchluessel(long n) const
    {
        static const char art = 0; // tells the index of this field from another field's
        if (indexArt_ != &art || indexStand_ != stand_) {
            IndexAufbauen([](const T* e) { return static_cast<long>(e->*Feld); });
            indexArt_ = &art;
            indexStand_ = stand_;
        }
        T* e = nullptr;
        if (!tabelle_.empty()) {
            if (n >= tabelleAb_ && n - tabelleAb_ < static_cast<long>(tabelle_.size())) e = tabelle_[static_cast<size_t>(n - tabelleAb_)];
        } else {
            auto it = std::lower_bound(index_.begin(), index_.end(), std::pair<long, T*>(n, nullptr),
                                       [](const auto& a, const auto& b) { return a.first < b.first; });
            if (it != index_.end() && it->first == n) e = it->second;
        }
        if (e && static_cast<long>(e->*Feld) == n) return e;
        for (T* x : items_)
            if (static_cast<long>(x->*Feld) == n) {
                indexStand_ = stand_ - 1; // a number changed in place: index anew next time
                return x;
            }
        return nullptr;
    }

    // First element equal to the key, or nullptr.
    T* Find(const T* key) const
    {
        for (T* e : items_)
            if (*e == *key) return e;
        return nullptr;
    }
    T* Find(const T& key) const { return Find(&key); }

    // Takes the first element equal to the key out of the list; deletes it when asked
    // (DefDelete: when the list owns its elements). Returns 1 if one was found.
    int Detach(const T* key, int del = NoDelete)
    {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (**it == *key) {
                T* e = *it;
                items_.erase(it);
                ++stand_;
                if (ShouldDelete(del)) delete e;
                return 1;
            }
        }
        return 0;
    }
    // Takes exactly this object out of the list (by address).
    int DetachPointer(const T* p, int del = NoDelete)
    {
        auto it = std::find(items_.begin(), items_.end(), p);
        if (it == items_.end()) return 0;
        T* e = *it;
        items_.erase(it);
        ++stand_;
        if (ShouldDelete(del)) delete e;
        return 1;
    }
    int Destroy(const T* key) { return Detach(key, Delete); }

    void Flush(int del = DefDelete)
    {
        if (ShouldDelete(del))
            for (T* e : items_) delete e;
        items_.clear();
        ++stand_;
    }

    unsigned GetItemsInContainer() const { return static_cast<unsigned>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    T* operator[](unsigned i) const { return items_[i]; }
    T* At(unsigned i) const { return i < items_.size() ? items_[i] : nullptr; }

    template <class Cond> T* FirstThat(Cond cond) const
    {
        for (T* e : items_)
            if (cond(*e)) return e;
        return nullptr;
    }
    T* FirstThat(bool (*cond)(const T&, void*), void* args) const
    {
        for (T* e : items_)
            if (cond(*e, args)) return e;
        return nullptr;
    }
    T* LastThat(bool (*cond)(const T&, void*), void* args) const
    {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (cond(**it, args)) return *it;
        return nullptr;
    }
    template <class F> void ForEach(F f) const
    {
        for (T* e : items_) f(*e);
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    bool ShouldDelete(int del) const { return del == Delete || (del == DefDelete && owns_); }

    std::vector<T*> items_;
    bool owns_;
    unsigned long stand_ = 0; // counts every change of the list
    template <class Nummer> void IndexAufbauen(Nummer nummer) const
    {
        index_.clear();
        tabelle_.clear();
        if (items_.empty()) return;
        long kleinste = nummer(items_.front()), groesste = kleinste;
        for (const T* e : items_) {
            kleinste = std::min(kleinste, nummer(e));
            groesste = std::max(groesste, nummer(e));
        }
        // The table when it takes at most four slots per element.
        if (groesste - kleinste < 4 * static_cast<long>(items_.size()) + 64) {
            tabelle_.assign(static_cast<size_t>(groesste - kleinste + 1), nullptr);
            tabelleAb_ = kleinste;
            for (T* e : items_) {
                T*& platz = tabelle_[static_cast<size_t>(nummer(e) - kleinste)];
                if (!platz) platz = e; // the first of equal numbers, front to back
            }
            return;
        }
        index_.reserve(items_.size());
        for (T* e : items_) index_.emplace_back(nummer(e), e);
        std::stable_sort(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    // The number index of MitSchluessel for the field indexArt_ at the list's state
    // indexStand_: the table of slots from tabelleAb_, or when that is empty the sorted pairs.
    mutable std::vector<T*> tabelle_;
    mutable long tabelleAb_ = 0;
    mutable std::vector<std::pair<long, T*>> index_;
    mutable const void* indexArt_ = nullptr;
    mutable unsigned long indexStand_ = 0;
};

// Sorted list of values, same order and search rules.
template <class T> class TSListImp {
public:
    int Add(const T& t)
    {
        auto it = std::find_if(items_.begin(), items_.end(), [&t](const T& e) { return !(e < t); });
        items_.insert(it, t);
        return 1;
    }
    // Inserts behind the elements equal to t (a list read or copied keeps its order).
    int AddNachGleichen(const T& t)
    {
        auto it = std::find_if(items_.begin(), items_.end(), [&t](const T& e) { return t < e; });
        items_.insert(it, t);
        return 1;
    }
    // Adds the elements as Add would one after the other, in one sort and one merge: among
    // equal keys the later ones stand in front, and in front of the equal ones listed.
    void Alle(std::vector<T>&& neu)
    {
        if (neu.empty()) return;
        if (std::is_sorted(neu.begin(), neu.end())) {
            // Values read back from a save come sorted already: only each run of equal
            // ones turns round, as the sort of the reversed values would turn it.
            for (auto lauf = neu.begin(); lauf != neu.end();) {
                auto ende = std::find_if(lauf + 1, neu.end(), [&lauf](const T& e) { return *lauf < e; });
                std::reverse(lauf, ende);
                lauf = ende;
            }
        } else {
            std::reverse(neu.begin(), neu.end());
            std::stable_sort(neu.begin(), neu.end());
        }
        if (items_.empty()) {
            items_ = std::move(neu);
            neu.clear();
            return;
        }
        std::vector<T> alle;
        alle.reserve(items_.size() + neu.size());
        std::merge(neu.begin(), neu.end(), items_.begin(), items_.end(), std::back_inserter(alle));
        items_ = std::move(alle);
        neu.clear();
    }
    // Takes values that stand in the order Add would give them one after the other (sorted;
    // equal ones as they are to stand) in place of the list's own.
    void Uebernehmen(std::vector<T>&& sortiert)
    {
        items_ = std::move(sortiert);
        sortiert.clear();
    }
    T* Find(const T& key)
    {
        for (T& e : items_)
            if (e == key) return &e;
        return nullptr;
    }
    const T* Find(const T& key) const
    {
        for (const T& e : items_)
            if (e == key) return &e;
        return nullptr;
    }
    int Detach(const T& key)
    {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it == key) {
                items_.erase(it);
                return 1;
            }
        return 0;
    }
    void Flush() { items_.clear(); }
    unsigned GetItemsInContainer() const { return static_cast<unsigned>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    T& operator[](unsigned i) { return items_[i]; }
    const T& operator[](unsigned i) const { return items_[i]; }

    template <class Cond> T* FirstThat(Cond cond)
    {
        for (T& e : items_)
            if (cond(e)) return &e;
        return nullptr;
    }
    T* FirstThat(bool (*cond)(const T&, void*), void* args)
    {
        for (T& e : items_)
            if (cond(e, args)) return &e;
        return nullptr;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

// Indexed array of pointers with a lower bound; indexes outside the array read as
// nullptr and writes outside it are refused, so a bad number from a file cannot
// reach past the array.
template <class T> class TIArrayAsVector {
public:
    TIArrayAsVector(int upper, int lower = 0, bool owns = false)
        : lower_(lower), items_(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0, nullptr), owns_(owns) {}
    TIArrayAsVector(const TIArrayAsVector& o) : lower_(o.lower_), items_(o.items_), owns_(false) {}
    TIArrayAsVector& operator=(const TIArrayAsVector&) = delete;
    ~TIArrayAsVector() { Flush(); }

    void OwnsElements(bool owns) { owns_ = owns; }

    int LowerBound() const { return lower_; }
    int UpperBound() const { return lower_ + static_cast<int>(items_.size()) - 1; }
    unsigned ArraySize() const { return static_cast<unsigned>(items_.size()); }
    bool InRange(int i) const { return i >= lower_ && i <= UpperBound(); }

    T* Get(int i) const { return InRange(i) ? items_[static_cast<size_t>(i - lower_)] : nullptr; }
    T* operator[](int i) const { return Get(i); }
    // Puts t at index i (replacing without deleting); false outside the array.
    bool Set(int i, T* t)
    {
        if (!InRange(i)) return false;
        items_[static_cast<size_t>(i - lower_)] = t;
        return true;
    }
    unsigned GetItemsInContainer() const
    {
        return static_cast<unsigned>(std::count_if(items_.begin(), items_.end(), [](T* p) { return p != nullptr; }));
    }
    void Flush(int del = DefDelete)
    {
        if (del == Delete || (del == DefDelete && owns_))
            for (T*& p : items_) {
                delete p;
                p = nullptr;
            }
        else
            std::fill(items_.begin(), items_.end(), nullptr);
    }

private:
    int lower_;
    std::vector<T*> items_;
    bool owns_;
};
