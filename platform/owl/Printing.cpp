#include "owl/Printing.h"

#include "owl/TModalHandler.h"

#include "Druckdienst.h"

#include "gdi/TPrintDC.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// The queue's own options on a printer (name, value, name, value, ...), as Qt's print dialog
// writes them: pages per sheet among them.
const auto kWarteschlangenOptionen = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The printer chosen last in this program: a new printer object starts on it.
std::string& ZuletztGewaehlt()
{
    static std::string name;
    return name;
}

// Whether the printer is installed now: a printer chosen once may have gone since, and the
// default printer then takes its place.
bool Eingerichtet(const std::string& name)
{
    return !name.empty() && QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(name));
}

void Melden(TWindow* parent, const std::string& text)
{
    MessageBox(parent ? parent->GetHandle() : 0, Utf8ToCp1252(text).c_str(), "Drucken", MB_OK | MB_ICONSTOP);
}

QString Option(const QStringList& optionen, const QString& name)
{
    for (qsizetype i = 0; i + 1 < optionen.size(); i += 2)
        if (optionen[i] == name) return optionen[i + 1];
    return {};
}

void OptionSetzen(QPrinter& drucker, const QString& name, const QString& wert)
{
    QStringList optionen = drucker.printEngine()->property(kWarteschlangenOptionen).toStringList();
    qsizetype i = 0;
    for (; i + 1 < optionen.size(); i += 2)
        if (optionen[i] == name) break;
    if (i + 1 < optionen.size()) {
        if (wert.isEmpty()) optionen.remove(i, 2);
        else optionen[i + 1] = wert;
    } else if (!wert.isEmpty()) {
        optionen << name << wert;
    }
    drucker.printEngine()->setProperty(kWarteschlangenOptionen, optionen);
}

// The pages of a page list within the printout's range, in the list's order.
std::vector<int> Seiten(const TPrintDialogData& d, int bis)
{
    std::vector<int> seiten;
    auto dazu = [&](int von, int ende) {
        for (int s = std::max(von, d.MinPage); s <= std::min(ende, bis); ++s) seiten.push_back(s);
    };
    if (!d.PageRange) {
        dazu(d.MinPage, bis);
    } else if (!d.PageList.empty()) {
        const QPageRanges liste = QPageRanges::fromString(QString::fromStdString(d.PageList));
        for (const QPageRanges::Range& r : liste.toRangeList()) dazu(r.from, r.to);
    } else {
        dazu(d.FromPage, d.ToPage);
    }
    // The odd or even numbers among them, picked here once: the job carries no page set.
    if (d.PageSet == 1 || d.PageSet == 2)
        std::erase_if(seiten, [&](int s) { return (s % 2 == 0) == (d.PageSet == 1); });
    if (d.Reverse) std::reverse(seiten.begin(), seiten.end());
    return seiten;
}

// What Qt's print dialog does not take from the printer is put into it as it opens: the page
// list as typed (the dialog shows a list as its span) and the pages per sheet (its properties
// start on one page a sheet, and without them opened it hands one page a sheet on). The list,
// the odd or even pages and the pages per sheet the user then accepts are read back here.
class TDialogVorgaben : public QObject {
public:
    TDialogVorgaben(QDialog& dialog, const TPrintDialogData& d)
        : ProBlatt(std::max(1, d.PagesPerSheet)), Satz(d.PageSet), Dialog(&dialog)
    {
        if (d.PageRange && !d.PageList.empty()) Liste = QString::fromStdString(d.PageList);
        QObject::connect(&dialog, &QDialog::accepted, this, [this] {
            auto* knopf = Dialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
            auto* zeile = Dialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
            if (knopf && zeile && knopf->isChecked() && !QPageRanges::fromString(zeile->text()).isEmpty())
                Getippt = zeile->text().trimmed().toStdString();
            // The odd or even pages as the user chose them, the entries in Qt's order (every page,
            // the odd, the even ones): the queue's "page-set" that Qt writes from them is turned
            // for a list that begins on an even page, and goes before the run.
            auto* satz = Dialog->findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
            Satz = satz && satz->isEnabled() && satz->currentIndex() >= 1 && satz->currentIndex() <= 2 ? satz->currentIndex() : 0;
        });
        qApp->installEventFilter(this);
    }
    ~TDialogVorgaben() override { qApp->removeEventFilter(this); }

    int ProBlatt;        // the pages per sheet, as last accepted
    int Satz;            // every page (0), the odd (1) or the even ones (2), as accepted
    std::string Getippt; // the page list as typed, when the dialog was accepted with one

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !Dialog) return false;
        if (o == Dialog && !Liste.isEmpty()) {
            // After Qt's own set-up of the dialog's widgets, which checks the span.
            auto* knopf = Dialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
            auto* zeile = Dialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
            if (knopf && zeile && knopf->isEnabled()) {
                knopf->setChecked(true);
                zeile->setText(Liste);
            }
            Liste.clear();
        } else if (o->parent() == Dialog && o->inherits("QPrintPropertiesDialog")) {
            auto* eigenschaften = static_cast<QDialog*>(o);
            auto* proBlatt = eigenschaften->findChild<QComboBox*>(QStringLiteral("pagesPerSheetCombo"));
            if (!proBlatt) return false;
            for (int i = 0; i < proBlatt->count(); ++i)
                if (Zahl(proBlatt->itemText(i)) == ProBlatt) proBlatt->setCurrentIndex(i);
            if (!eigenschaften->property("hwVorgaben").toBool()) {
                eigenschaften->setProperty("hwVorgaben", true);
                QObject::connect(eigenschaften, &QDialog::accepted, this, [this, proBlatt] {
                    ProBlatt = std::max(1, Zahl(proBlatt->currentText()));
                });
            }
        }
        return false;
    }

private:
    // The number an entry of the pages per sheet begins with ("2 (2x1)").
    static int Zahl(const QString& eintrag)
    {
        qsizetype n = 0;
        while (n < eintrag.size() && eintrag[n].isDigit()) ++n;
        return eintrag.left(n).toInt();
    }
    QPointer<QDialog> Dialog;
    QString Liste;
};

// The pages per sheet and the typed page list that the dialog's answer did not carry.
void VorgabenLesen(TPrintDialogData& d, QPrinter& p, const TDialogVorgaben& v)
{
    d.PagesPerSheet = v.ProBlatt;
    d.PageSet = v.Satz;
    if (p.outputFormat() == QPrinter::NativeFormat)
        OptionSetzen(p, QStringLiteral("number-up"), v.ProBlatt > 1 ? QString::number(v.ProBlatt) : QString());
    if (d.PageRange && !v.Getippt.empty()) d.PageList = v.Getippt;
}

// The window and the widget that had the keyboard focus before a print dialog or the run's
// own dialog took it get it back when that is over, as a window system hands it back: a
// sheet printed keeps its keys (Ctrl+F4) without a click.
class TFokusZurueck {
public:
    TFokusZurueck() : Fenster(QApplication::activeWindow()), Fokus(QApplication::focusWidget()) {}
    ~TFokusZurueck()
    {
        // Another modal window still over it keeps the focus (a form printing stays the one).
        if (!Fenster || !Fenster->isVisible()) return;
        if (QWidget* m = QApplication::activeModalWidget(); m && m != Fenster) return;
        if (QApplication::activeWindow() != Fenster) Fenster->activateWindow();
        if (Fokus && Fokus->isVisible() && Fokus->window() == Fenster) Fokus->setFocus(Qt::ActiveWindowFocusReason);
    }
    TFokusZurueck(const TFokusZurueck&) = delete;
    TFokusZurueck& operator=(const TFokusZurueck&) = delete;

private:
    QPointer<QWidget> Fenster, Fokus;
};

// The dialog "Drucken" while the pages go out: the document, the page, and a button that
// stops the run after the page being printed.
class TDruckFortschritt {
public:
    TDruckFortschritt(TWindow* parent, const std::string& titel, int seiten)
        : Seiten(seiten)
    {
        if (!QApplication::instance()) return;
        Fenster = new QDialog(parent ? parent->GetWidget() : nullptr);
        Fenster->setWindowTitle(QStringLiteral("Drucken"));
        Fenster->setWindowModality(Qt::ApplicationModal);
        Fenster->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* spalte = new QVBoxLayout(Fenster);
        spalte->addWidget(new QLabel(QString::fromStdString(Cp1252ToUtf8(titel)), Fenster));
        Seite = new QLabel(Fenster);
        Seite->setObjectName(QStringLiteral("Seite"));
        spalte->addWidget(Seite);
        auto* knopf = new QPushButton(QStringLiteral("Abbrechen"), Fenster);
        knopf->setObjectName(QStringLiteral("Abbrechen"));
        auto* zeile = new QHBoxLayout;
        zeile->addStretch();
        zeile->addWidget(knopf);
        spalte->addLayout(zeile);
        QObject::connect(knopf, &QPushButton::clicked, [this] { Abgebrochen = true; });
        QObject::connect(Fenster, &QDialog::rejected, [this] { Abgebrochen = true; });
        Fenster->show();
    }
    ~TDruckFortschritt() { delete Fenster; }
    TDruckFortschritt(const TDruckFortschritt&) = delete;
    TDruckFortschritt& operator=(const TDruckFortschritt&) = delete;

    void Seitenzahl(int n)
    {
        if (!Seite) return;
        Seite->setText(Seiten > 0 ? QStringLiteral("Seite %1 von %2").arg(n).arg(Seiten)
                                  : QStringLiteral("Seite %1").arg(n));
        QApplication::processEvents();
    }
    // Whether the user stopped the run (the events of the dialog are taken first).
    bool Abbrechen()
    {
        if (Fenster) QApplication::processEvents();
        return Abgebrochen;
    }

private:
    int Seiten;
    QPointer<QDialog> Fenster;
    QLabel* Seite = nullptr;
    bool Abgebrochen = false;
};

// A print into a file is written under a temporary name beside it and takes its place only
// when the run ended well: a cancelled or failed run leaves the file that was there.
class TZwischendatei {
public:
    explicit TZwischendatei(const QString& ziel) : Ziel(ziel)
    {
        QTemporaryFile t(QFileInfo(ziel).absoluteDir().filePath(QStringLiteral(".druck-XXXXXX.pdf")));
        t.setAutoRemove(false);
        if (t.open()) Name = t.fileName();
    }
    ~TZwischendatei()
    {
        if (!Name.isEmpty()) QFile::remove(Name);
    }
    TZwischendatei(const TZwischendatei&) = delete;
    TZwischendatei& operator=(const TZwischendatei&) = delete;
    const QString& Pfad() const { return Name; }
    bool Uebernehmen()
    {
        if (Name.isEmpty()) return false;
        const bool ok = std::rename(QFile::encodeName(Name).constData(), QFile::encodeName(Ziel).constData()) == 0;
        if (ok) Name.clear();
        return ok;
    }

private:
    QString Ziel, Name;
};

} // namespace

TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}
TPrintout::~TPrintout() = default;

void TPrintout::SetPrintParams(TPrintDC* dc, TSize pageSize)
{
    DC = dc;
    PageSize = pageSize;
}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = 1;
    maxPage = 1;
    selFromPage = selToPage = 0;
}

TPrinter::TPrinter(TWindow*) { Setup.PrinterName = ZuletztGewaehlt(); }
TPrinter::~TPrinter() = default;

QPrinter& TPrinter::Device()
{
    if (!Printer) {
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (Eingerichtet(Setup.PrinterName)) Printer->setPrinterName(QString::fromStdString(Setup.PrinterName));
        Printer->setPageOrientation(Setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    return *Printer;
}

void TPrinter::TakeSetup()
{
    QPrinter& p = Device();
    if (!Setup.OutputFile.empty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(Setup.OutputFile));
    } else {
        p.setOutputFileName(QString());
        p.setOutputFormat(QPrinter::NativeFormat);
        if (Eingerichtet(Setup.PrinterName)) p.setPrinterName(QString::fromStdString(Setup.PrinterName));
    }
    p.setPageOrientation(Setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setCopyCount(std::max(1, Setup.Copies));
    p.setCollateCopies(Setup.Collate);
    p.setPageOrder(Setup.Reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    p.setDuplex(Setup.Duplex == 1 ? QPrinter::DuplexLongSide
                : Setup.Duplex == 2 ? QPrinter::DuplexShortSide
                                    : QPrinter::DuplexNone);
    if (Setup.PageRange) {
        p.setPrintRange(QPrinter::PageRange);
        p.setPageRanges(Setup.PageList.empty()
                            ? QPageRanges::fromString(QStringLiteral("%1-%2").arg(Setup.FromPage).arg(Setup.ToPage))
                            : QPageRanges::fromString(QString::fromStdString(Setup.PageList)));
    } else {
        p.setPrintRange(QPrinter::AllPages);
        p.setPageRanges(QPageRanges());
    }
    if (p.outputFormat() == QPrinter::NativeFormat)
        OptionSetzen(p, QStringLiteral("number-up"),
                     Setup.PagesPerSheet > 1 ? QString::number(Setup.PagesPerSheet) : QString());
}

void TPrinter::ReadDevice()
{
    QPrinter& p = Device();
    Setup.PageRange = p.printRange() == QPrinter::PageRange && !p.pageRanges().isEmpty();
    Setup.PageList.clear();
    if (Setup.PageRange) {
        Setup.PageList = p.pageRanges().toString().toStdString();
        Setup.FromPage = p.pageRanges().firstPage();
        Setup.ToPage = p.pageRanges().lastPage();
    }
    Setup.Copies = p.copyCount();
    Setup.Collate = p.collateCopies();
    Setup.Reverse = p.pageOrder() == QPrinter::LastPageFirst;
    Setup.Duplex = p.duplex() == QPrinter::DuplexLongSide    ? 1
                   : p.duplex() == QPrinter::DuplexShortSide ? 2
                                                             : 0;
    Setup.Landscape = p.pageLayout().orientation() == QPageLayout::Landscape;
    if (p.outputFormat() == QPrinter::PdfFormat) {
        Setup.OutputFile = p.outputFileName().toStdString();
    } else {
        Setup.OutputFile.clear();
        Setup.PrinterName = p.printerName().toStdString();
        if (!Setup.PrinterName.empty()) ZuletztGewaehlt() = Setup.PrinterName;
    }
    const QString proBlatt = Option(p.printEngine()->property(kWarteschlangenOptionen).toStringList(),
                                    QStringLiteral("number-up"));
    Setup.PagesPerSheet = std::max(1, proBlatt.toInt());
    Setup.Error = p.isValid() ? 0 : 3;
}

bool TPrinter::Run(TWindow* parent, TPrintout& printout, QPagedPaintDevice& device, const std::vector<int>& pages,
                   int copies)
{
    Printed = 0;
    QPainter maler;
    if (!maler.begin(&device)) {
        Error = 3;
        return false;
    }
    const QRect seite = device.pageLayout().paintRectPixels(device.logicalDpiX());
    std::optional<TDruckFortschritt> fortschritt;
    bool abgebrochen = false;
    {
        TPrintDC dc(maler);
        printout.SetPrintParams(&dc, TSize(seite.width(), seite.height()));
        printout.BeginPrinting();
        int anzahl = 0;
        for (int s : pages) anzahl += printout.HasPage(s) ? 1 : 0;
        fortschritt.emplace(parent, printout.GetTitle(), anzahl * copies);
        bool erste = true;
        for (int kopie = 0; kopie < copies && !abgebrochen; ++kopie) {
            printout.BeginDocument(pages.empty() ? 0 : pages.front(), pages.empty() ? 0 : pages.back(), 0);
            for (int seiteNr : pages) {
                if (!printout.HasPage(seiteNr)) continue;
                if (fortschritt->Abbrechen()) {
                    abgebrochen = true;
                    break;
                }
                fortschritt->Seitenzahl(Printed + 1);
                if (!erste) dc.StartPage();
                erste = false;
                TRect rechteck(0, 0, seite.width(), seite.height());
                dc.SaveDC();
                printout.PrintPage(seiteNr, rechteck, 0);
                dc.RestoreDC();
                dc.EndPage();
                ++Printed;
            }
            printout.EndDocument();
        }
        printout.EndPrinting();
        printout.SetPrintParams(nullptr, TSize());
    }
    if (abgebrochen || fortschritt->Abbrechen()) {
        Error = 2;
        auto* drucker = dynamic_cast<QPrinter*>(&device);
        if (!drucker || drucker->outputFormat() != QPrinter::NativeFormat) {
            // A file is written under a name of its own and dropped by the caller.
            maler.end();
            return false;
        }
        // Qt's queue printer cannot drop a job it has begun: it hands over what was drawn
        // when painting ends. The job is handed over held, so that none of it comes out,
        // and withdrawn at once.
        OptionSetzen(*drucker, QStringLiteral("job-hold-until"), QStringLiteral("indefinite"));
        if (!drucker->abort()) {
            maler.end();
            const std::string ziel = drucker->printerName().toStdString();
            if (!druckdienst::AuftragAbgelehnt())
                if (const auto grund = druckdienst::AuftragZuruecknehmen(ziel, drucker->docName().toStdString()))
                    Melden(parent, "Der abgebrochene Druckauftrag konnte nicht aus der Warteschlange von „" + ziel +
                                       "“ genommen werden.\n" + *grund +
                                       "\nDer Auftrag bleibt dort angehalten und wird nicht gedruckt.");
        }
        OptionSetzen(*drucker, QStringLiteral("job-hold-until"), QString());
        return false;
    }
    if (!maler.end()) {
        Error = 3;
        return false;
    }
    return true;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt)
{
    const TFokusZurueck fokus;
    Error = 0;
    int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
    printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
    if (maxPage > 0) {
        Setup.MinPage = minPage;
        Setup.MaxPage = maxPage;
        if (!Setup.PageRange) {
            Setup.FromPage = minPage;
            Setup.ToPage = maxPage;
        }
    }
    QPrinter& drucker = Device();
    const std::string pdfDatei = "Der Ausdruck kann in eine PDF-Datei geschrieben werden.";
    const std::string keinDrucker = "Auf diesem Rechner ist kein Drucker eingerichtet.\n" + pdfDatei;
    const std::string keinDienst = "Der Druckdienst ist nicht erreichbar.";
    // Without a printer the dialog offers only the PDF file: the user is told why first.
    if (prompt && !TModalHandler::Current() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        const std::string grund = druckdienst::Erreichbar() ? keinDrucker : keinDienst + "\n" + pdfDatei;
        if (MessageBox(parent ? parent->GetHandle() : 0, Utf8ToCp1252(grund).c_str(), "Drucken",
                       MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) {
            Error = 2;
            return false;
        }
    }
    const std::string titel = Cp1252ToUtf8(printout.GetTitle());
    drucker.setDocName(QString::fromStdString(titel));
    if (prompt) {
        // Into a file, each printout proposes its own: the one chosen for it last, or its title
        // in the folder of the last file.
        if (!Setup.OutputFile.empty()) {
            if (const auto d = Dateien.find(titel); d != Dateien.end()) {
                Setup.OutputFile = d->second;
            } else {
                QString name = QString::fromStdString(titel).trimmed();
                for (QChar& c : name)
                    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) c = QLatin1Char('_');
                if (name.isEmpty()) name = QStringLiteral("Ausdruck");
                Setup.OutputFile =
                    QFileInfo(QString::fromStdString(Setup.OutputFile)).dir().filePath(name + QStringLiteral(".pdf")).toStdString();
            }
        }
        bool ok = false;
        if (TModalHandler* h = TModalHandler::Current()) {
            ok = h->RunPrintDialog(Setup);
            if (ok) {
                TakeSetup();
                ReadDevice();
            }
        } else {
            TakeSetup();
            // Qt's dialog checks a typed page list against the printer's from and to.
            if (!Setup.PageRange) {
                drucker.setFromTo(Setup.MinPage, std::max(Setup.MinPage, Setup.MaxPage));
                drucker.setPrintRange(QPrinter::AllPages);
            }
            QPrintDialog dlg(&drucker, parent ? parent->GetWidget() : nullptr);
            dlg.setMinMax(Setup.MinPage, std::max(Setup.MinPage, Setup.MaxPage));
            TDialogVorgaben vorgaben(dlg, Setup);
            ok = dlg.exec() == QDialog::Accepted;
            if (ok) {
                ReadDevice();
                VorgabenLesen(Setup, drucker, vorgaben);
            }
        }
        if (!ok) {
            Error = 2;
            return false;
        }
        if (!Setup.OutputFile.empty()) Dateien[titel] = Setup.OutputFile;
    } else {
        TakeSetup();
    }
    const int bis = Setup.MaxPage > 0 ? Setup.MaxPage : 9999;
    const std::vector<int> seiten = Seiten(Setup, bis);
    const bool datei = drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty();
    // The service may have stopped while the dialog was open: then no printer is listed either.
    if (!datei && !druckdienst::Erreichbar()) {
        Error = 3;
        const std::string name = drucker.printerName().toStdString();
        Melden(parent, name.empty() ? keinDienst : "Der Drucker „" + name + "“ kann nicht drucken.\n" + keinDienst);
        return false;
    }
    if (!datei && QPrinterInfo::availablePrinterNames().isEmpty()) {
        Error = 1;
        Melden(parent, keinDrucker);
        return false;
    }
    const std::string ziel = datei ? drucker.outputFileName().toStdString() : drucker.printerName().toStdString();
    // The printer makes the copies where it can; otherwise the pages are sent again.
    int kopien = std::max(1, Setup.Copies);
    if (drucker.supportsMultipleCopies()) kopien = 1;
    else drucker.setCopyCount(1);
    if (!datei) {
        if (const auto grund = druckdienst::WarteschlangeGesperrt(ziel)) {
            Error = 4;
            Melden(parent, "Der Drucker „" + ziel + "“ kann nicht drucken.\n" + *grund);
            return false;
        }
        if (!drucker.isValid()) {
            Error = 3;
            Melden(parent, "Der Drucker „" + ziel + "“ ist nicht bereit.");
            return false;
        }
        // The pages of a list, the odd or even ones of it, are drawn here; the queue is not to
        // pick from them again.
        OptionSetzen(drucker, QStringLiteral("page-ranges"), QString());
        OptionSetzen(drucker, QStringLiteral("page-set"), QString());
        const bool ok = Run(parent, printout, drucker, seiten, kopien);
        if (!ok && Error == 2) return false;
        if (!ok) {
            Melden(parent, "Der Ausdruck auf „" + ziel + "“ ist fehlgeschlagen.");
            return false;
        }
        if (const auto grund = druckdienst::AuftragAbgelehnt()) {
            Error = 4;
            Melden(parent, "Der Drucker „" + ziel + "“ hat den Druckauftrag abgelehnt.\n" + *grund);
            return false;
        }
        return true;
    }
    TZwischendatei zwischen(QString::fromStdString(ziel));
    bool ok = !zwischen.Pfad().isEmpty();
    if (ok) {
        drucker.setOutputFileName(zwischen.Pfad());
        ok = Run(parent, printout, drucker, seiten, kopien);
        drucker.setOutputFileName(QString::fromStdString(ziel));
        if (!ok && Error == 2) return false;
        ok = ok && zwischen.Uebernehmen();
    }
    if (!ok) {
        Error = 3;
        Melden(parent, "Die Datei „" + ziel + "“ konnte nicht geschrieben werden.");
    }
    return ok;
}

bool TPrinter::PrinterSetup(TWindow* parent)
{
    const TFokusZurueck fokus;
    Error = 0;
    bool ok = false;
    const TPrintDialogData vorher = Setup;
    if (TModalHandler* h = TModalHandler::Current()) {
        ok = h->RunPrintDialog(Setup);
        if (ok) {
            TakeSetup();
            ReadDevice();
        }
    } else {
        // The printer, its paper and its options are chosen where printing chooses them; the
        // pages are the print command's business.
        TakeSetup();
        QPrintDialog dlg(&Device(), parent ? parent->GetWidget() : nullptr);
        dlg.setWindowTitle(QStringLiteral("Druckereinrichtung"));
        dlg.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        if (auto* knoepfe = dlg.findChild<QDialogButtonBox*>())
            for (QAbstractButton* k : knoepfe->buttons())
                if (knoepfe->buttonRole(k) == QDialogButtonBox::AcceptRole) k->setText(QStringLiteral("OK"));
        TPrintDialogData ohneSeiten = Setup;
        ohneSeiten.PageRange = false;
        TDialogVorgaben vorgaben(dlg, ohneSeiten);
        ok = dlg.exec() == QDialog::Accepted;
        if (ok) {
            ReadDevice();
            VorgabenLesen(Setup, Device(), vorgaben);
        }
    }
    if (ok) {
        Setup.PageRange = vorher.PageRange, Setup.PageList = vorher.PageList;
        Setup.FromPage = vorher.FromPage, Setup.ToPage = vorher.ToPage;
    } else {
        Error = 2;
    }
    return ok;
}

namespace {

// A printer's device that draws nowhere: a page is laid out on it.
class TSeitengeraet : public gdi::TDCBackend {
public:
    explicit TSeitengeraet(const gdi::TDeviceInfo& info) : Info(info) {}
    gdi::TDeviceInfo Device() const override { return Info; }
    bool Draw(const gdi::TPrimitive&, const gdi::TDCState&) override { return true; }
    std::unique_ptr<gdi::TDCBackend> Compatible() const override { return std::make_unique<TSeitengeraet>(Info); }

private:
    gdi::TDeviceInfo Info;
};

} // namespace

std::unique_ptr<TPrintDC> TPrinter::CreatePreviewDC(int resolution, bool landscape)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QRect voll = layout.fullRectPixels(resolution), nutzbar = layout.paintRectPixels(resolution);
    gdi::TDeviceInfo d;
    d.Width = nutzbar.width();
    d.Height = nutzbar.height();
    d.DpiX = d.DpiY = resolution;
    d.WidthMM = static_cast<int>(std::lround(nutzbar.width() * 25.4 / resolution));
    d.HeightMM = static_cast<int>(std::lround(nutzbar.height() * 25.4 / resolution));
    d.PhysicalWidth = voll.width();
    d.PhysicalHeight = voll.height();
    d.PhysicalOffsetX = nutzbar.left() - voll.left();
    d.PhysicalOffsetY = nutzbar.top() - voll.top();
    d.Technology = DT_RASPRINTER;
    d.BitsPixel = 24;
    return std::make_unique<TPrintDC>(std::make_unique<TSeitengeraet>(d));
}

bool TPrinter::PrintToPdf(TPrintout& printout, const std::string& path, int resolution)
{
    Error = 0;
    int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
    printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
    TZwischendatei zwischen(QString::fromStdString(path));
    if (zwischen.Pfad().isEmpty()) {
        Error = 3;
        return false;
    }
    bool ok = false;
    {
        QPdfWriter pdf(zwischen.Pfad());
        pdf.setResolution(resolution);
        pdf.setTitle(QString::fromStdString(Cp1252ToUtf8(printout.GetTitle())));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        pdf.setPageOrientation(Setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        TPrintDialogData alle;
        alle.MinPage = minPage;
        ok = Run(nullptr, printout, pdf, Seiten(alle, maxPage > 0 ? maxPage : 9999), 1);
    }
    if (ok && !zwischen.Uebernehmen()) {
        Error = 3;
        ok = false;
    }
    return ok;
}
