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
// Nearly every source includes this header for many element types: the pointer lists and
// the indexed array keep their elements untyped in TZeigerliste and TZeigerfeld, whose
// sorting and index building are compiled once (Container.cpp), and their templates only
// cast and compare; the scans that compare elements stay in the templates, inlined.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

enum TShouldDelete { NoDelete = 0, Delete = 1, DefDelete = 2 };

// The untyped pointers of a TISListImp, with its change count and its number index. The
// element type comes in through the functions that the template passes: the order of two
// elements, and the number field of one.
class TZeigerliste {
public:
    using Kleiner = bool (*)(const void* a, const void* b);
    using Nummer = long (*)(const void* e);

    TZeigerliste() = default;
    TZeigerliste(const TZeigerliste&) = delete;
    TZeigerliste& operator=(const TZeigerliste&) = delete;

    size_t Anzahl() const { return items_.size(); }
    bool Leer() const { return items_.empty(); }
    void* Zeiger(size_t i) const { return items_[i]; }
    void* const* Anfang() const { return items_.data(); }
    void* const* Ende() const { return items_.data() + items_.size(); }

    void Einfuegen(size_t i, void* e)
    {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), e);
        ++stand_;
    }
    void Entfernen(size_t i)
    {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        ++stand_;
    }
    // Room for this many elements more, grown as one insertion of them would grow it.
    void Vorsehen(size_t dazu)
    {
        if (items_.capacity() - items_.size() < dazu) items_.reserve(items_.size() + std::max(items_.size(), dazu));
    }
    void Anhaengen(void* e)
    {
        items_.push_back(e);
        ++stand_;
    }
    void Leeren()
    {
        items_.clear();
        ++stand_;
    }
    // The place of exactly this object (by address); Anzahl() when it is not listed.
    size_t StelleVon(const void* e) const;

    // Sorts the elements from place ab on (appended) in behind the equal ones in front of
    // them, equal ones among them in the order they came in.
    void NachGleichenEinordnen(size_t ab, Kleiner kleiner);

    // The element that the number index of this field gives for n, nullptr for none;
    // builds the index first when the list changed or the last look-up was for another
    // field. The caller checks the element's number: one changed in place may differ.
    void* ImIndex(Nummer nummer, long n) const
    {
        if (indexArt_ != nummer || indexStand_ != stand_) IndexAufbauen(nummer);
        if (!tabelle_.empty())
            return n >= tabelleAb_ && n - tabelleAb_ < static_cast<long>(tabelle_.size())
                       ? tabelle_[static_cast<size_t>(n - tabelleAb_)]
                       : nullptr;
        auto it = std::lower_bound(index_.begin(), index_.end(), n, [](const std::pair<long, void*>& a, long b) { return a.first < b; });
        return it != index_.end() && it->first == n ? it->second : nullptr;
    }
    // A number changed in place: the index is built anew at the next look-up.
    void IndexVerwerfen() const { indexStand_ = stand_ - 1; }

private:
    void IndexAufbauen(Nummer nummer) const;

    std::vector<void*> items_;
    unsigned long stand_ = 0; // counts every change of the list
    // The number index for the field whose number function is indexArt_, at the list's
    // state indexStand_: a table with a slot for each number from tabelleAb_ when the
    // numbers lie close (one look-up), else, with the table empty, the (number, element)
    // pairs sorted by number (a binary search).
    mutable std::vector<void*> tabelle_;
    mutable long tabelleAb_ = 0;
    mutable std::vector<std::pair<long, void*>> index_;
    mutable Nummer indexArt_ = nullptr;
    mutable unsigned long indexStand_ = 0;
};

// The iterator of a TISListImp: its element pointers, front to back, read-only.
template <class T> class TZeigerlistenIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using reference = T*;
    using pointer = void;

    TZeigerlistenIterator() = default;
    explicit TZeigerlistenIterator(void* const* p) : p_(p) {}

    T* operator*() const { return static_cast<T*>(*p_); }
    T* operator[](difference_type n) const { return static_cast<T*>(p_[n]); }
    TZeigerlistenIterator& operator++()
    {
        ++p_;
        return *this;
    }
    TZeigerlistenIterator operator++(int) { return TZeigerlistenIterator(p_++); }
    TZeigerlistenIterator& operator--()
    {
        --p_;
        return *this;
    }
    TZeigerlistenIterator operator--(int) { return TZeigerlistenIterator(p_--); }
    TZeigerlistenIterator& operator+=(difference_type n)
    {
        p_ += n;
        return *this;
    }
    TZeigerlistenIterator& operator-=(difference_type n)
    {
        p_ -= n;
        return *this;
    }
    friend TZeigerlistenIterator operator+(TZeigerlistenIterator i, difference_type n) { return TZeigerlistenIterator(i.p_ + n); }
    friend TZeigerlistenIterator operator+(difference_type n, TZeigerlistenIterator i) { return TZeigerlistenIterator(i.p_ + n); }
    friend TZeigerlistenIterator operator-(TZeigerlistenIterator i, difference_type n) { return TZeigerlistenIterator(i.p_ - n); }
    friend difference_type operator-(TZeigerlistenIterator a, TZeigerlistenIterator b) { return a.p_ - b.p_; }
    friend bool operator==(TZeigerlistenIterator a, TZeigerlistenIterator b) { return a.p_ == b.p_; }
    friend auto operator<=>(TZeigerlistenIterator a, TZeigerlistenIterator b) { return a.p_ <=> b.p_; }

private:
    void* const* p_ = nullptr;
};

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
        auto it = begin();
        for (const auto ende = end(); it != ende && **it < *t;) ++it;
        kern_.Einfuegen(static_cast<size_t>(it - begin()), t);
        return 1;
    }

    // Inserts behind the elements equal to t, so that equal keys keep the order they came
    // in (a list read back from a file then saves in the file's order); returns 1.
    int AddNachGleichen(T* t)
    {
        auto it = begin();
        for (const auto ende = end(); it != ende && !(*t < **it);) ++it;
        kern_.Einfuegen(static_cast<size_t>(it - begin()), t);
        return 1;
    }

    // Adds the elements as AddNachGleichen would one after the other, in one pass and one
    // sort: equal keys keep the order they came in, behind the equal ones already listed.
    void AlleNachGleichen(std::vector<T*>&& neu)
    {
        if (neu.empty()) return;
        const size_t alt = kern_.Anzahl();
        kern_.Vorsehen(neu.size());
        for (T* e : neu) kern_.Anhaengen(e);
        neu.clear();
        kern_.NachGleichenEinordnen(alt, &Kleiner);
    }

    // The first element, front to back, whose number field Feld is n; nullptr for none.
    // The list keeps an index of that field, rebuilt after the list changed: a table with a
    // slot for each number from the smallest to the largest when the numbers lie close
    // (one look-up), else the sorted (number, element) pairs (a binary search). An element
    // changes its number only while it is not in the list; one changed in place all the
    // same is still found (by a scan).
    template <auto Feld> T* MitSchluessel(long n) const
    {
        T* e = static_cast<T*>(kern_.ImIndex(&NummerVon<Feld>, n));
        if (e && static_cast<long>(e->*Feld) == n) return e;
        for (T* x : *this)
            if (static_cast<long>(x->*Feld) == n) {
                kern_.IndexVerwerfen();
                return x;
            }
        return nullptr;
    }

    // First element equal to the key, or nullptr.
    T* Find(const T* key) const
    {
        for (T* e : *this)
            if (*e == *key) return e;
        return nullptr;
    }
    T* Find(const T& key) const { return Find(&key); }

    // Takes the first element equal to the key out of the list; deletes it when asked
    // (DefDelete: when the list owns its elements). Returns 1 if one was found.
    int Detach(const T* key, int del = NoDelete)
    {
        for (auto it = begin(), ende = end(); it != ende; ++it)
            if (**it == *key) return Herausnehmen(static_cast<size_t>(it - begin()), del);
        return 0;
    }
    // Takes exactly this object out of the list (by address).
    int DetachPointer(const T* p, int del = NoDelete)
    {
        const size_t i = kern_.StelleVon(p);
        return i < kern_.Anzahl() ? Herausnehmen(i, del) : 0;
    }
    int Destroy(const T* key) { return Detach(key, Delete); }

    void Flush(int del = DefDelete)
    {
        if (ShouldDelete(del))
            for (T* e : *this) delete e;
        kern_.Leeren();
    }

    unsigned GetItemsInContainer() const { return static_cast<unsigned>(kern_.Anzahl()); }
    bool IsEmpty() const { return kern_.Leer(); }
    T* operator[](unsigned i) const { return Element(i); }
    T* At(unsigned i) const { return i < kern_.Anzahl() ? Element(i) : nullptr; }

    template <class Cond> T* FirstThat(Cond cond) const
    {
        for (T* e : *this)
            if (cond(*e)) return e;
        return nullptr;
    }
    T* FirstThat(bool (*cond)(const T&, void*), void* args) const
    {
        for (T* e : *this)
            if (cond(*e, args)) return e;
        return nullptr;
    }
    T* LastThat(bool (*cond)(const T&, void*), void* args) const
    {
        for (auto it = end(), anfang = begin(); it != anfang;)
            if (cond(**--it, args)) return *it;
        return nullptr;
    }
    template <class F> void ForEach(F f) const
    {
        for (T* e : *this) f(*e);
    }

    TZeigerlistenIterator<T> begin() const { return TZeigerlistenIterator<T>(kern_.Anfang()); }
    TZeigerlistenIterator<T> end() const { return TZeigerlistenIterator<T>(kern_.Ende()); }

private:
    T* Element(size_t i) const { return static_cast<T*>(kern_.Zeiger(i)); }
    bool ShouldDelete(int del) const { return del == Delete || (del == DefDelete && owns_); }
    int Herausnehmen(size_t i, int del)
    {
        T* e = Element(i);
        kern_.Entfernen(i);
        if (ShouldDelete(del)) delete e;
        return 1;
    }
    static bool Kleiner(const void* a, const void* b) { return *static_cast<const T*>(a) < *static_cast<const T*>(b); }
    template <auto Feld> static long NummerVon(const void* e) { return static_cast<long>(static_cast<const T*>(e)->*Feld); }

    TZeigerliste kern_;
    bool owns_;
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

// The untyped slots of a TIArrayAsVector, numbered from a lower bound.
class TZeigerfeld {
public:
    TZeigerfeld(int upper, int lower)
        : lower_(lower), items_(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0, nullptr) {}

    int LowerBound() const { return lower_; }
    int UpperBound() const { return lower_ + static_cast<int>(items_.size()) - 1; }
    unsigned ArraySize() const { return static_cast<unsigned>(items_.size()); }
    bool InRange(int i) const { return i >= lower_ && i <= UpperBound(); }
    void* Get(int i) const { return InRange(i) ? items_[static_cast<size_t>(i - lower_)] : nullptr; }
    bool Set(int i, void* e)
    {
        if (!InRange(i)) return false;
        items_[static_cast<size_t>(i - lower_)] = e;
        return true;
    }
    // The n-th slot from the lower bound, and emptying it.
    void* Platz(size_t n) const { return items_[n]; }
    void PlatzLeeren(size_t n) { items_[n] = nullptr; }
    unsigned Belegt() const; // the slots that hold an element
    void Leeren();           // empties every slot

private:
    int lower_;
    std::vector<void*> items_;
};

// Indexed array of pointers with a lower bound; indexes outside the array read as
// nullptr and writes outside it are refused, so a bad number from a file cannot
// reach past the array.
template <class T> class TIArrayAsVector {
public:
    TIArrayAsVector(int upper, int lower = 0, bool owns = false) : feld_(upper, lower), owns_(owns) {}
    TIArrayAsVector(const TIArrayAsVector& o) : feld_(o.feld_), owns_(false) {}
    TIArrayAsVector& operator=(const TIArrayAsVector&) = delete;
    ~TIArrayAsVector() { Flush(); }

    void OwnsElements(bool owns) { owns_ = owns; }

    int LowerBound() const { return feld_.LowerBound(); }
    int UpperBound() const { return feld_.UpperBound(); }
    unsigned ArraySize() const { return feld_.ArraySize(); }
    bool InRange(int i) const { return feld_.InRange(i); }

    T* Get(int i) const { return static_cast<T*>(feld_.Get(i)); }
    T* operator[](int i) const { return Get(i); }
    // Puts t at index i (replacing without deleting); false outside the array.
    bool Set(int i, T* t) { return feld_.Set(i, t); }
    unsigned GetItemsInContainer() const { return feld_.Belegt(); }
    void Flush(int del = DefDelete)
    {
        if (del == Delete || (del == DefDelete && owns_))
            for (size_t n = 0; n < feld_.ArraySize(); ++n) {
                delete static_cast<T*>(feld_.Platz(n));
                feld_.PlatzLeeren(n);
            }
        else
            feld_.Leeren();
    }

private:
    TZeigerfeld feld_;
    bool owns_;
};
