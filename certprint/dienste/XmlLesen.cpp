// The services object's reader of the XML interface file: one document held, look-ups of
// child elements by exact name, and the typed readings the import binds to the form.

#include "dienste/TVexaCommons.h"

#include "bindung/Bindung.h"

#include "exchange/TXmlDokument.h"
#include "owl/Controls.h"
#include "owl/ListView.h"

#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace certprint {

namespace {

const exchange::TXmlElement& LeeresElement()
{
    static const exchange::TXmlElement leer;
    return leer;
}

} // namespace

std::string TVexaCommons::XmlLesefehler(const std::string& grund)
{
    return "Fehler beim Lesen der XML-Datei.\n\nFehlermeldung: " + grund;
}

bool TVexaCommons::ReadXmlFile(const std::string& datei)
{
    auto dok = std::make_shared<exchange::TXmlDokument>();
    if (!dok->Laden(datei)) {
        MyShowMessage(XmlLesefehler(dok->Fehler()));
        return false;
    }
    XmlDokument = std::move(dok);
    return true;
}

const exchange::TXmlElement* TVexaCommons::GetNode(const exchange::TXmlElement* parent, const std::string& name)
{
    if (!XmlDokument || !XmlDokument->Wurzel()) {
        MyShowMessage("GetNode: xmldoc ist null");
        return nullptr;
    }
    const exchange::TXmlElement* p = parent ? parent : XmlDokument->Wurzel();
    const exchange::TXmlElement* kind = p->ErstesKind(name);
    return kind ? kind : &LeeresElement();
}

std::vector<const exchange::TXmlElement*> TVexaCommons::GetAllNodes(const exchange::TXmlElement* parent,
                                                                    const std::string& name)
{
    if (!XmlDokument || !XmlDokument->Wurzel()) {
        MyShowMessage("GetNode: xmldoc ist null");
        return {};
    }
    return (parent ? parent : XmlDokument->Wurzel())->AlleKinder(name);
}

void TVexaCommons::GetNodeValueStr(const exchange::TXmlElement* parent, const std::string& name, std::string& text)
{
    const exchange::TXmlElement* e = GetNode(parent, name);
    text = e ? e->Text : std::string();
}

void TVexaCommons::GetNodeValueStrTyped(const exchange::TXmlElement* parent, const std::string& name,
                                        std::string& text, int type)
{
    GetNodeValueStr(parent, name, text);
    text = XmlWertTypisiert(std::move(text), type);
}

std::string TVexaCommons::XmlWertTypisiert(std::string text, int type)
{
    if (type == 2) {
        // A number of the interface file in its own notation (a point as decimal separator,
        // no thousands separator) becomes the form's text with a comma; anything else stays
        // as it stands, so that the data check names it.
        const size_t a = text.find_first_not_of(" \t\r\n");
        const size_t e = text.find_last_not_of(" \t\r\n");
        text = a == std::string::npos ? std::string() : text.substr(a, e - a + 1);
        size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
        size_t ziffern = 0, punkte = 0;
        bool zahl = i < text.size();
        for (; i < text.size() && zahl; ++i) {
            if (text[i] >= '0' && text[i] <= '9') ++ziffern;
            else if (text[i] == '.' && punkte == 0) ++punkte;
            else zahl = false;
        }
        if (zahl && ziffern > 0) std::replace(text.begin(), text.end(), '.', ',');
    } else if (type == 3 && text.size() == 10) {
        text = text.substr(8, 2) + "." + text.substr(5, 2) + "." + text.substr(0, 4);
    }
    return text;
}

bool TVexaCommons::GetNodeValueBool(const exchange::TXmlElement* parent, const std::string& name)
{
    std::string t;
    GetNodeValueStr(parent, name, t);
    return t == "true";
}

void TVexaCommons::RWControlXmlTyped(const exchange::TXmlElement* parent, int mode, const std::string& name,
                                     TControl* control, int kind, int type)
{
    if (mode != rwmRead || !control) return;
    if (kind == rwkText) {
        std::string t;
        GetNodeValueStrTyped(parent, name, t, type);
        control->SetCaption(t.c_str());
    } else if (auto* box = dynamic_cast<TCheckBox*>(control)) {
        box->SetCheck(GetNodeValueBool(parent, name) ? BF_CHECKED : BF_UNCHECKED);
    }
}

void TVexaCommons::RWControlXml(const exchange::TXmlElement* parent, int mode, const std::string& name,
                                TControl* control, int kind)
{
    RWControlXmlTyped(parent, mode, name, control, kind, 0);
}

void TVexaCommons::RWGridCellXml(const exchange::TXmlElement* parent, int mode, const std::string& name,
                                 TStringGrid* grid, int col, int row, int type)
{
    if (mode != rwmRead || !grid) return;
    std::string t;
    if (parent) GetNodeValueStrTyped(parent, name, t, type);
    grid->SetCell(col, row, t.c_str());
}

void TVexaCommons::RWStringXml(const exchange::TXmlElement* parent, int mode, const std::string& name,
                               std::string& text)
{
    if (mode == rwmRead) GetNodeValueStr(parent, name, text);
}

void TVexaCommons::GetXMLEnergyType(const std::string& code, std::string& text) { text = XmlEnergietraeger(code); }

std::string TVexaCommons::XmlEnergietraeger(const std::string& code)
{
    static const std::pair<const char*, const char*> tabelle[] = {
        {"CoGen_Fossil", "KWK fossil"},
        {"CoGen_Renewable", "KWK erneuerbar"},
        {"Electrical", "Strommix"},
        {"Environmental", "Erneuerbare Energie"},
        {"FuelOil", "Heiz\xF6l EL"},
        {"HeatPlant_Fossil", "Heizkraftwerk fossil"},
        {"HeatPlant_Renewable", "Heizkraftwerk erneuerbar"},
        {"LiquidGas", "Fl\xFCssiggase"},
        {"MineralCoal", "Steinkohle"},
        {"NaturalGas", "Erdgas H"},
        {"Wood", "Holz"},
        {"WoodChips", "Holzhackschnitzel"},
        {"WoodPellets", "Holz-Pellets"},
    };
    std::string text = "Unbekannt";
    for (const auto& [c, t] : tabelle)
        if (code == c) text = t;
    return text;
}

} // namespace certprint
