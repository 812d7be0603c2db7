#include "einstellungen/Kennwortablage.h"

#include "einstellungen/Ordner.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <libsecret/secret.h>

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace certprint {

namespace {

// ---- the session's memory ----

class TSitzungsablage : public TKennwortablage
{
public:
    explicit TSitzungsablage(std::shared_ptr<TKennwortwerte> werte) : Werte(std::move(werte)) {}

    bool Lesen(const std::string& name, std::string& wert) override
    {
        wert.clear();
        const auto it = Werte->find(name);
        if (it == Werte->end()) return false;
        wert = it->second;
        return true;
    }

    bool Speichern(const std::string& name, const std::string& wert) override
    {
        if (wert.empty()) Werte->erase(name);
        else (*Werte)[name] = wert;
        return true;
    }

    bool Schluesselbund() const override { return false; }

private:
    std::shared_ptr<TKennwortwerte> Werte;
};

// ---- the desktop's secret service ----

// libsecret's calls, the library (with GLib under it) loaded when a form first asks for the
// key ring, not at the program's start. Null when it cannot be loaded.
struct TSecretBibliothek {
    decltype(&::secret_password_lookup_sync) password_lookup_sync;
    decltype(&::secret_password_store_sync) password_store_sync;
    decltype(&::secret_password_clear_sync) password_clear_sync;
    decltype(&::secret_password_free) password_free;
    decltype(&::secret_service_get_sync) service_get_sync;
    decltype(&::g_error_free) error_free;
    decltype(&::g_object_unref) object_unref;
};

template <class F> bool Binden(void* bibliothek, F& f, const char* name)
{
    f = reinterpret_cast<F>(::dlsym(bibliothek, name));
    return f != nullptr;
}

const TSecretBibliothek* Secret()
{
    static const TSecretBibliothek* secret = []() -> const TSecretBibliothek* {
        void* b = ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!b) return nullptr;
        static TSecretBibliothek s{};
        const bool alle = Binden(b, s.password_lookup_sync, "secret_password_lookup_sync") &&
                          Binden(b, s.password_store_sync, "secret_password_store_sync") &&
                          Binden(b, s.password_clear_sync, "secret_password_clear_sync") &&
                          Binden(b, s.password_free, "secret_password_free") &&
                          Binden(b, s.service_get_sync, "secret_service_get_sync") &&
                          Binden(b, s.error_free, "g_error_free") && Binden(b, s.object_unref, "g_object_unref");
        return alle ? &s : nullptr;
    }();
    return secret;
}

const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "de.hitzewacht.certprint.Kennwort",
        SECRET_SCHEMA_NONE,
        {{"eintrag", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

class TSchluesselbund : public TKennwortablage
{
public:
    bool Lesen(const std::string& name, std::string& wert) override
    {
        wert.clear();
        GError* fehler = nullptr;
        const TSecretBibliothek& s = *Secret();
        gchar* kennwort = s.password_lookup_sync(Schema(), nullptr, &fehler, "eintrag", name.c_str(), nullptr);
        if (fehler) s.error_free(fehler);
        if (!kennwort) return false;
        wert = Utf8ToCp1252(kennwort);
        s.password_free(kennwort);
        return true;
    }

    bool Speichern(const std::string& name, const std::string& wert) override
    {
        const TSecretBibliothek& s = *Secret();
        GError* fehler = nullptr;
        bool gut;
        if (wert.empty()) {
            s.password_clear_sync(Schema(), nullptr, &fehler, "eintrag", name.c_str(), nullptr);
            gut = !fehler;
        } else {
            const std::string etikett = "certprint " + name;
            gut = s.password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, etikett.c_str(), Cp1252ToUtf8(wert).c_str(),
                                        nullptr, &fehler, "eintrag", name.c_str(), nullptr);
        }
        if (fehler) s.error_free(fehler);
        return gut;
    }

    bool Schluesselbund() const override { return true; }
};

// Whether a session bus is there at all, so that no bus is started on a machine without one.
bool SitzungsbusDa()
{
    const char* adresse = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (adresse && *adresse) return true;
    const char* laufzeit = std::getenv("XDG_RUNTIME_DIR");
    if (!laufzeit || !*laufzeit) return false;
    struct stat st
    {
    };
    return ::stat((std::string(laufzeit) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

} // namespace

std::unique_ptr<TKennwortablage> SitzungsablageOeffnen(std::shared_ptr<TKennwortwerte> werte)
{
    static const auto prozess = std::make_shared<TKennwortwerte>();
    return std::make_unique<TSitzungsablage>(werte ? std::move(werte) : prozess);
}

std::unique_ptr<TKennwortablage> SchluesselbundOeffnen()
{
    // The key ring object exists only where the library could be loaded.
    const TSecretBibliothek* s = SitzungsbusDa() ? Secret() : nullptr;
    if (!s) return nullptr;
    GError* fehler = nullptr;
    SecretService* dienst = s->service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &fehler);
    if (fehler) s->error_free(fehler);
    if (!dienst) return nullptr;
    s->object_unref(dienst);
    return std::make_unique<TSchluesselbund>();
}

std::unique_ptr<TKennwortablage> KennwortablageOeffnen()
{
    if (auto bund = SchluesselbundOeffnen()) return bund;
    return SitzungsablageOeffnen();
}

} // namespace certprint
