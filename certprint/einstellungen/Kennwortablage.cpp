#include "einstellungen/Kennwortablage.h"

#include "einstellungen/Ordner.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <libsecret/secret.h>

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
        gchar* kennwort = secret_password_lookup_sync(Schema(), nullptr, &fehler, "eintrag", name.c_str(), nullptr);
        if (fehler) g_error_free(fehler);
        if (!kennwort) return false;
        wert = Utf8ToCp1252(kennwort);
        secret_password_free(kennwort);
        return true;
    }

    bool Speichern(const std::string& name, const std::string& wert) override
    {
        GError* fehler = nullptr;
        bool gut;
        if (wert.empty()) {
            secret_password_clear_sync(Schema(), nullptr, &fehler, "eintrag", name.c_str(), nullptr);
            gut = !fehler;
        } else {
            const std::string etikett = "certprint " + name;
            gut = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, etikett.c_str(),
                                             Cp1252ToUtf8(wert).c_str(), nullptr, &fehler, "eintrag", name.c_str(),
                                             nullptr);
        }
        if (fehler) g_error_free(fehler);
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
    if (!SitzungsbusDa()) return nullptr;
    GError* fehler = nullptr;
    SecretService* dienst = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &fehler);
    if (fehler) g_error_free(fehler);
    if (!dienst) return nullptr;
    g_object_unref(dienst);
    return std::make_unique<TSchluesselbund>();
}

std::unique_ptr<TKennwortablage> KennwortablageOeffnen()
{
    if (auto bund = SchluesselbundOeffnen()) return bund;
    return SitzungsablageOeffnen();
}

} // namespace certprint
