/*
 * Connects the calculation program to the process's single chart window and describes the byte
 * images of the two records passed between them. CreateChart comes first; the other calls fetch
 * the window through Formular(). ShowChart applies a saved placement and ChartWindow reads one
 * back in the same form, while ChartAktualisieren copies new results into the window and has it
 * redraw.
 */
#include "plotpane/Chart.h"

#include "plotpane/TFormCharts.h"

#include "core/LayoutRegister.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

const image::LayoutVon<TChartDaten>& TChartDaten::ImageLayout()
{
    using R = TChartDaten;
    // The offsets leave no padding: Namen starts at 10 and takes 30 * 30 = 900 bytes, so the next
    // field is at 910. Each double array takes 30 * 8 = 240, and the last field, 8 * 240 = 1920
    // bytes from 4540, ends at the image size of 6460.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Kuehlung>(0),
        image::F<&R::Zuschlag>(1),
        image::F<&R::Anzahl>(2),
        image::F<&R::AktuelleVariante>(6),
        image::F<&R::Namen>(10),
        image::F<&R::Heizwaermebilanz>(910),
        image::F<&R::Anforderung>(940),
        image::F<&R::Primaerenergie>(1180),
        image::F<&R::Transmission>(1420),
        image::F<&R::Q_T>(1660),
        image::F<&R::Q_V>(1900),
        image::F<&R::Q_W>(2140),
        image::F<&R::Q_NA>(2380),
        image::F<&R::Q_i>(2620),
        image::F<&R::Q_S_opak>(2860),
        image::F<&R::Q_S>(3100),
        image::F<&R::Heizenergie>(3340),
        image::F<&R::EndenergieWaerme>(3580),
        image::F<&R::EndenergieKuehlung>(3820),
        image::F<&R::PrimaerenergieWaerme>(4060),
        image::F<&R::PrimaerenergieKuehlung>(4300),
        image::F<&R::Transmissionsanteile>(4540),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TChartWindowDaten>& TChartWindowDaten::ImageLayout()
{
    using R = TChartWindowDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Links>(0, -1),          image::F<&R::Oben>(4, -1),
        image::F<&R::Hoehe>(8, -1),          image::F<&R::Breite>(12, -1),
        image::F<&R::HoeheOben>(16, -1),     image::F<&R::HoeheUnten>(20, -1),
        image::F<&R::BilanzProzent>(24, -1), image::F<&R::TransmissionProzent>(28, -1),
        image::F<&R::AlleVarianten>(32, -1), image::F<&R::Sichtbar>(36, -1),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The variable exists for its initialiser, which registers both layouts during static
// initialisation.
[[maybe_unused]] static const bool layoutsEingetragen =
    image::Registrieren<TChartDaten>() && image::Registrieren<TChartWindowDaten>();

// The order here and the indices in AusWerten must change together, or values land in the wrong
// member on the way back.
std::array<int32_t, 10> TChartWindowDaten::Werte() const
{
    return {Links,         Oben,    Hoehe, Breite, HoeheOben, HoeheUnten, BilanzProzent, TransmissionProzent,
            AlleVarianten, Sichtbar};
}

TChartWindowDaten TChartWindowDaten::AusWerten(const std::array<int32_t, 10>& w)
{
    TChartWindowDaten d;
    d.Links = w[0];
    d.Oben = w[1];
    d.Hoehe = w[2];
    d.Breite = w[3];
    d.HoeheOben = w[4];
    d.HoeheUnten = w[5];
    d.BilanzProzent = w[6];
    d.TransmissionProzent = w[7];
    d.AlleVarianten = w[8];
    d.Sichtbar = w[9];
    return d;
}

namespace {

// The one chart window of the process; Qt clears the pointer when the owner's window takes
// the chart with it.
QPointer<TFormCharts>& Formular()
{
    static QPointer<TFormCharts> formular;
    return formular;
}

// A rectangle that overlaps no screen could never be seen or moved back by the user.
bool AufEinemBildschirm(const QRect& r)
{
    // Also catches a default record: its width of -1 sends ShowChart to the default placement.
    if (r.width() <= 0 || r.height() <= 0) return false;
    for (const QScreen* s : QGuiApplication::screens())
        if (s->geometry().intersects(r)) return true;
    return false;
}

} // namespace

TFormCharts* ChartFormular() { return Formular().data(); }

bool CreateChart(const char*, void* besitzer)
{
    // A second call keeps the existing window and ignores the new owner. The void pointer must
    // have been made from a QWidget*, since the cast back adjusts nothing.
    if (!Formular()) Formular() = new TFormCharts(static_cast<QWidget*>(besitzer));
    return true;
}

void ShowChart()
{
    TFormCharts* f = Formular();
    if (!f) return;
    f->Standardposition();
    f->show();
    f->Standardposition(); // again with the frame's margins known
}

void ShowChart(TChartWindowDaten daten)
{
    TFormCharts* f = Formular();
    if (!f) return;
    const bool gespeichert = AufEinemBildschirm(QRect(daten.Links, daten.Oben, daten.Breite, daten.Hoehe));
    if (gespeichert) {
        f->resize(daten.Breite, daten.Hoehe);
        f->move(daten.Links, daten.Oben);
        // Comes after resize, because the middle panel gets what the splitter's height leaves
        // over.
        f->PanelHoehenSetzen(daten.HoeheOben, daten.HoeheUnten);
    } else {
        f->Standardposition();
    }
    // While Laden is set, the check boxes' toggled handler skips its redraw.
    f->Laden = true;
    f->CBAbsolutBilanz->setChecked(daten.BilanzProzent == 1);
    f->CBAbsolutTransmission->setChecked(daten.TransmissionProzent == 1);
    f->CBAlleVarianten->setChecked(daten.AlleVarianten == 1);
    f->Laden = false;
    f->show();
    if (!gespeichert) f->Standardposition(); // again with the frame's margins known
    // Comes last, because the window has to be shown once before its frame margins are known; any
    // value but 1 hides it again.
    f->setVisible(daten.Sichtbar == 1);
}

void ChartAktualisieren(const TChartDaten* daten)
{
    TFormCharts* f = Formular();
    // Daten is null once the form has accepted a close.
    if (!f || !daten || !f->Daten) return;
    *f->Daten = *daten;
    // Absolute transmission values exist only when every variant has them.
    const int anzahl = std::clamp(daten->Anzahl, 0, ChartVarianten);
    // One variant without a heat balance is enough: flags 1, 0, 1 give false. With no variants it
    // stays true.
    bool gueltig = true;
    for (int v = 0; v < anzahl; ++v) gueltig = gueltig && daten->Heizwaermebilanz[v] != 0;
    if (gueltig) {
        f->CBAbsolutTransmission->setEnabled(true);
    } else {
        // Ticking the box runs its handler, which redraws at once, so the new record must already
        // be copied. Percent shares need no heat balance, hence the box is locked in that state.
        f->CBAbsolutTransmission->setChecked(true);
        f->CBAbsolutTransmission->setEnabled(false);
    }
    f->DiagrammeFuellen();
}

void CloseChart()
{
    TFormCharts* f = Formular();
    if (!f) return;
    // Otherwise FormCloseQuery would only hide the window and refuse the close.
    f->NurVerstecken = false;
    f->close();
    // Deleting the form clears the QPointer, so the next CreateChart builds a new one.
    delete f;
}

void ChartVisible(int16_t sichtbar)
{
    TFormCharts* f = Formular();
    if (!f) return;
    if (sichtbar >= 2) f->setVisible(!f->isVisible());
    else f->setVisible(sichtbar == 1);
}

TChartWindowDaten ChartWindow()
{
    TChartWindowDaten d;
    const TFormCharts* f = Formular();
    if (!f) return d;
    // x() and y() include the frame while width() and height() do not, matching move() and
    // resize() in ShowChart, so a saved placement returns unshifted.
    d.Links = f->x();
    d.Oben = f->y();
    d.Hoehe = f->height();
    d.Breite = f->width();
    d.HoeheOben = f->Panel1->height();
    d.HoeheUnten = f->Panel2->height();
    d.BilanzProzent = f->CBAbsolutBilanz->isChecked() ? 1 : 0;
    d.TransmissionProzent = f->CBAbsolutTransmission->isChecked() ? 1 : 0;
    d.AlleVarianten = f->CBAlleVarianten->isChecked() ? 1 : 0;
    d.Sichtbar = f->isVisible() ? 1 : 0;
    return d;
}
