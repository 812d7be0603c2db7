#include "owl/TModule.h"

#include "owl/Cursors.h"

#include "win/MessageBox.h"
#include "win/ResourceImage.h"
#include "win/StringTable.h"

#include <QDir>
#include <QImage>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QRgb>

#include <cstdint>
#include <cstring>
#include <map>

namespace {

std::map<std::string, TModule*>& Module()
{
    static std::map<std::string, TModule*> m;
    return m;
}

// The scripts of a folder as read whole, with their string table, kept for the process: the
// folders are compiled into the program and do not change while it runs, and the program's
// texts and its application read the same folder.
struct TOrdner {
    std::shared_ptr<const TResourceScript> Script;
    TStringTable Texte;
};

std::map<std::string, TOrdner>& Gelesen()
{
    static std::map<std::string, TOrdner> g;
    return g;
}

const std::shared_ptr<const TResourceScript>& Leer()
{
    static const std::shared_ptr<const TResourceScript> leer = std::make_shared<const TResourceScript>();
    return leer;
}

QString Pfad(const std::string& folder, const std::string& file)
{
    return QString::fromStdString(":/" + folder + "/" + file);
}

// A PNG or PPM picture of the resources as the build keeps it decoded beside it (bildroh):
// the header "RBLD", width, height and the form of the pixels, the pixels. Null where there
// is none or it is not whole.
QImage Decodiert(const QString& pfad)
{
    const QResource r(pfad + QStringLiteral(".roh"));
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression || r.size() < 16) return {};
    const auto* d = reinterpret_cast<const unsigned char*>(r.data());
    if (std::memcmp(d, "RBLD", 4) != 0) return {};
    uint32_t kopf[3] = {};
    std::memcpy(kopf, d + 4, sizeof kopf);
    const uint32_t breite = kopf[0], hoehe = kopf[1];
    const auto form = static_cast<QImage::Format>(kopf[2]);
    if (breite < 1 || hoehe < 1 || breite > 4096 || hoehe > 4096 ||
        (form != QImage::Format_RGB32 && form != QImage::Format_ARGB32_Premultiplied) ||
        static_cast<uint64_t>(r.size()) - 16 != uint64_t{breite} * hoehe * 4)
        return {};
    // A picture over the bytes where the program holds them, as its lines lie aligned for
    // their pixels: every entry of the decoded pictures' resources is a multiple of four bytes
    // long. Where they lie otherwise, copied line by line.
    const unsigned char* punkte = d + 16;
    if (reinterpret_cast<std::uintptr_t>(punkte) % alignof(QRgb) == 0)
        return QImage(punkte, static_cast<int>(breite), static_cast<int>(hoehe), static_cast<qsizetype>(breite) * 4, form);
    QImage bild(static_cast<int>(breite), static_cast<int>(hoehe), form);
    if (bild.isNull()) return {};
    const size_t zeile = size_t{breite} * 4;
    for (uint32_t y = 0; y < hoehe; ++y) std::memcpy(bild.scanLine(static_cast<int>(y)), punkte + y * zeile, zeile);
    return bild;
}

// A picture of the resources in the format its name gives. Qt would first ask every image
// plugin that does not claim the name whether it reads the format, and so load them all at
// the first picture of the program; the resources' formats are Qt's own or claimed by name.
QPixmap Bild(const QString& pfad)
{
    if (pfad.endsWith(".png", Qt::CaseInsensitive) || pfad.endsWith(".ppm", Qt::CaseInsensitive))
        if (const QImage bild = Decodiert(pfad); !bild.isNull()) return QPixmap::fromImage(bild, Qt::NoFormatConversion);
    QImageReader leser(pfad, QFileInfo(pfad).suffix().toLower().toLatin1());
    leser.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leser.read());
}

} // namespace

TModule::TModule(const std::string& name, const std::string& resourceFolder) : Name(name), Script(Leer())
{
    Module()[Name] = this;
    LoadResources(resourceFolder.empty() ? name : resourceFolder);
}

TModule::~TModule()
{
    auto& m = Module();
    if (const auto it = m.find(Name); it != m.end() && it->second == this) m.erase(it);
}

TModule* TModule::FindModule(const std::string& name)
{
    const auto& m = Module();
    const auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

bool TModule::LoadResources(const std::string& folder)
{
    Folder = folder;
    Cursors.clear();
    Error.clear();
    auto& gelesen = Gelesen();
    if (const auto it = gelesen.find(folder); it != gelesen.end()) {
        Script = it->second.Script;
        Texte = it->second.Texte;
    } else {
        auto script = std::make_shared<TResourceScript>();
        const QDir dir(QString::fromStdString(":/" + folder));
        // The image the build made of the folder's scripts (suite_resources): looked up where
        // the program holds it, its texts served from there.
        const QResource bild(dir.filePath("ressourcen.bild"));
        bool leer = false;
        Texte = TStringTable();
        if (bild.isValid() && bild.compressionAlgorithm() == QResource::NoCompression) {
            const std::string_view bytes(reinterpret_cast<const char*>(bild.data()), static_cast<size_t>(bild.size()));
            ResourceImageRead(bytes, folder + "/ressourcen.bild", *script, Texte, &Error);
        } else {
            for (const QString& datei : dir.entryList({"*.rc"}, QDir::Files, QDir::Name)) {
                // The scripts are kept uncompressed (suite_resources): read where the program holds them.
                const QResource r(dir.filePath(datei));
                if (!r.isValid()) continue;
                QByteArray entpackt;
                const char* daten = reinterpret_cast<const char*>(r.data());
                size_t laenge = static_cast<size_t>(r.size());
                if (r.compressionAlgorithm() != QResource::NoCompression) {
                    entpackt = r.uncompressedData();
                    daten = entpackt.constData();
                    laenge = static_cast<size_t>(entpackt.size());
                }
                const std::string name = folder + "/" + datei.toStdString();
                if (!ParseResourceScript(daten, laenge, name, *script, &Error)) break;
            }
            Texte = TStringTable(*script);
            leer = dir.isEmpty();
        }
        Script = script;
        // Only a whole reading is kept: a damaged script is reported again by the next module.
        if (Error.empty() && !leer) gelesen[folder] = TOrdner{Script, Texte};
    }
    if (!Texte.IsEmpty()) Instance = SetModuleStringTable(Name, Texte);
    if (Error.empty()) return true;
    // The build compiles every script of a deliverable and stops at a damaged one; should a
    // program's resources still be damaged, the user learns where.
    const std::string text = "Die Ressourcen sind fehlerhaft:\n" + Error;
    MessageBox(0, text.c_str(), "Ressourcen", MB_OK | MB_ICONSTOP);
    return false;
}

QPixmap TModule::LoadBitmap(const TResId& id) const
{
    const TImageResource* b = Script->FindBitmap(id);
    return b ? Bild(Pfad(Folder, b->File)) : QPixmap();
}

QIcon TModule::LoadIcon(const TResId& id) const
{
    const TImageResource* i = Script->FindIcon(id);
    if (!i) return QIcon();
    // An icon file may hold several sizes; any other picture is the icon's one size.
    const QString pfad = Pfad(Folder, i->File);
    return pfad.endsWith(".ico", Qt::CaseInsensitive) ? QIcon(pfad) : QIcon(Bild(pfad));
}

uint32_t TModule::LoadCursor(const TResId& id) const
{
    const TImageResource* c = Script->FindCursor(id);
    if (!c) return 0;
    const QPixmap bild = Bild(Pfad(Folder, c->File));
    if (bild.isNull()) return 0;
    // Each cursor is made once per module and id, so loading it again gives the same handle.
    auto& geladen = Cursors[id];
    if (!geladen) geladen = RegisterCursor(QCursor(bild, 0, 0));
    return geladen;
}

int TModule::LoadString(UINT id, char* buffer, int size) const
{
    if (!Instance) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return ::LoadString(Instance, id, buffer, size);
}

std::string TModule::LoadString(UINT id) const { return Instance ? LoadStringText(Instance, id) : std::string(); }
