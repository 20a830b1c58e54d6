/*
 * Turns the eight typed texts of a bay into surfaces, joint lengths, a proposed opening surface
 * and a drawing scale, then draws the bay to that scale. The calculation and the drawing both go
 * through the same derivation of glazed height and width, so the picture follows the computed
 * figures. The functions keep no state between calls. The drawing takes its scale from the result,
 * so CalculBaie has to run first, on the same inputs.
 */
#include "openings/geometrie_baie.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "core/surface_dessin.h"

namespace {

struct Cotes {
    double N, L, H, Hc, Ha, Hi, e, Hs;
    double Hg, Wg, Wp;
};

Cotes cotes(const EntréesBaie& en)
{
    auto v = [&](int i) { return ValeurBaie(en.textes[std::size_t(i)]); };
    Cotes c{v(SaisieBaie::Vantaux), v(SaisieBaie::Largeur), v(SaisieBaie::Hauteur), v(SaisieBaie::Coffre),
            v(SaisieBaie::Allège),  v(SaisieBaie::Imposte), v(SaisieBaie::Dormants), v(SaisieBaie::Appui),
            0, 0, 0};
    // n counts the horizontal members of width e: the top one, plus one for each of allège and
    // imposte. With H = 2, Ha = 0.5, e = 0.05 and the rest at 0, n = 2 and Hg = 2 − 0.5 − 0.1 =
    // 1.4.
    const int n = 1 + (c.Ha > 0 ? 1 : 0) + (c.Hi > 0 ? 1 : 0);
    c.Hg = c.H - c.Hc - c.Ha - c.Hi - n * c.e - c.Hs;
    c.Wp = c.L - 2 * c.e;
    // N vantaux have N − 1 meneaux between them. With L = 1.2, e = 0.05 and N = 2, Wp = 1.1 and Wg
    // = 1.1 − 0.075 = 1.025, the total for both panes.
    c.Wg = c.Wp - 1.5 * c.e * (c.N - 1);
    return c;
}

QString trois(double v)
{
    return FormatMasque(v, QStringLiteral("##0.000"));
}

// Cote : un trait de A à B, retiré de 100 twips à chaque bout, et un triangle fermé à
// chaque bout.
void cote(SurfaceDessin& s, double x1, double y1, double x2, double y2, Couleur couleur)
{
    // The comparison is exact: a horizontal cote needs the same y value at both ends, otherwise it
    // is drawn as a vertical one.
    const bool horizontale = y1 == y2;
    const double sens = (horizontale ? x2 - x1 : y2 - y1) >= 0 ? 1 : -1;
    auto pointe = [&](double x, double y, double vers) {
        if (horizontale) {
            s.ligne(x, y, x + vers * 100, y - 50, couleur);
            s.ligne(x, y, x + vers * 100, y + 50, couleur);
            s.ligne(x + vers * 100, y - 50, x + vers * 100, y + 50, couleur);
        } else {
            s.ligne(x, y, x - 50, y + vers * 100, couleur);
            s.ligne(x, y, x + 50, y + vers * 100, couleur);
            s.ligne(x - 50, y + vers * 100, x + 50, y + vers * 100, couleur);
        }
    };
    if (horizontale)
        s.ligne(x1 + sens * 100, y1, x2 - sens * 100, y2, couleur);
    else
        s.ligne(x1, y1 + sens * 100, x2, y2 - sens * 100, couleur);
    // The signs are opposite so that each triangle has its tip on the measured end and its base
    // towards the middle of the line.
    pointe(x1, y1, sens);
    pointe(x2, y2, -sens);
}

} // namespace

double ValeurBaie(const QString& texte)
{
    return ValeurSaisie(texte);
}

RésultatsBaie CalculBaie(const EntréesBaie& en)
{
    RésultatsBaie r;
    const Cotes c = cotes(en);
    // Fills the calculated cells with « Faux » and leaves `ouvrant` empty and `schéma` false,
    // which is why it is called before those are set.
    auto faux = [&r] {
        r.faux = true;
        r.textes.fill(QStringLiteral("Faux"));
        return r;
    };
    // Has to come before the joint length, which divides by N.
    if (c.N == 0)
        return faux();
    const double Ai = c.Wp * c.Hi;
    const double Av = c.Wg * c.Hg;
    const double Ac = c.L * c.Hc;
    double Aa = 0;
    if (en.genre == GenreBaie::Fenêtre)
        Aa = c.Wp * c.Ha;
    else if (en.genre == GenreBaie::PorteFenêtre)
        Aa = c.Wg * c.Ha;
    // The frame is what remains of the full rectangle, so a height counted in Hg but given no
    // surface of its own ends up here: that is the case of Ha while no genre is chosen.
    const double Am = c.L * c.H - Ai - Av - Aa - Ac;
    if (Ai < 0 || Av < 0 || Aa < 0 || Ac < 0 || c.Hg <= 0 || c.Wg <= 0 || Am < 0)
        return faux();

    using namespace CalculéBaie;
    r.textes[Coffre] = trois(Ac);
    r.textes[Menuiserie] = trois(Am);
    r.textes[HauteurVitrée] = trois(c.Hg + (en.allègePleine ? 0 : c.Ha) + (en.impostePleine ? 0 : c.Hi));
    r.textes[LargeurVitrée] = trois(c.Wg);
    r.textes[VitréeVantaux] = trois(Av);
    r.textes[JointVantaux] = trois((c.Wg / c.N + c.Hg) * 2 * c.N);
    if (Ai > 0) {
        r.textes[Imposte] = trois(Ai);
        r.textes[JointImposte] = trois((c.Wp + c.Hi) * 2);
    }
    // Without an allège both texts stay empty. ValeurBaie reads them as 0, and Command1_Click
    // relies on that to remove the rows.
    if (Aa > 0) {
        r.textes[Allège] = trois(Aa);
        r.textes[JointAllège] = trois(en.genre == GenreBaie::Fenêtre ? (c.Wp + c.Ha) * 2
                                                                      : (c.Wg + c.Ha) * 2 + c.Ha * 2 * c.N);
    }
    // Reads back the rounded texts rather than Av and Ai, so the proposal agrees with the surfaces
    // displayed. An absent imposte has an empty text and adds 0.
    const double ouvrant = ValeurBaie(r.textes[VitréeVantaux])
        + (en.imposteOuvrante ? ValeurBaie(r.textes[Imposte]) : 0);
    r.ouvrant = FormatMasque(1.25 * ouvrant, QStringLiteral("##0.00"));

    if (c.L != 0 && c.H != 0) {
        // The larger dimension takes 3000 twips: L = 1.2 and H = 2 give 3000 / 2 = 1500 twips per
        // metre. A bay of 0.05 by 0.05 would need 60000, too much for 16 bits, and gets no schéma.
        const auto k = EnEntier16(c.H <= c.L ? 3000 / c.L : 3000 / c.H);
        if (k && *k > 0) {
            r.schéma = true;
            r.échelle = *k;
        }
    }
    return r;
}

double LargeurSchéma(const EntréesBaie& en, int k)
{
    return ValeurBaie(en.textes[SaisieBaie::Largeur]) * 1.015 * k;
}

double HauteurSchéma(const EntréesBaie& en, int k)
{
    return ValeurBaie(en.textes[SaisieBaie::Hauteur]) * k;
}

void DessineSchémaBaie(SurfaceDessin& s, const EntréesBaie& en, const RésultatsBaie& r, int indexCliqué)
{
    if (!r.schéma || r.faux)
        return;
    // The dimensions are derived again from the inputs because the results hold only rounded
    // texts.
    const Cotes c = cotes(en);
    const double k = r.échelle;
    const double PH = HauteurSchéma(en, r.échelle);
    const double PW = LargeurSchéma(en, r.échelle);
    const int N = EnEntierBorné<int>(c.N);
    // Starts after the left montant and steps by one pane plus one meneau, ending at L − e. With L
    // = 1.2, e = 0.05 and N = 2: 0.05 + 0.5125 + 0.075 + 0.5125 = 1.15.
    auto vantaux = [&](double y1, double y2, Couleur couleur) {
        double x = c.e * k;
        for (int i = 0; i < N; ++i) {
            const double largeur = c.Wg / c.N * k;
            s.boîte(x, y1, x + largeur, y2, couleur, true);
            x += largeur + 1.5 * c.e * k;
        }
    };
    const double tiers = c.e * k + (c.L - 2 * c.e) * k / 3;
    if (c.Hc > 0) {
        s.boîte(0, 0, PW, c.Hc * k, CouleursBaie::Coffre, true);
        if (indexCliqué == 3)
            cote(s, PW / 3, 0, PW / 3, c.Hc * k, CouleursBaie::CoteCoffre);
    }
    // Comes before the imposte, the allège and the vantaux, whose boxes lie over this one.
    s.boîte(0, c.Hc * k, PW, c.H * k, CouleursBaie::Dormant, true);
    if (c.Hi > 0) {
        s.boîte(c.e * k, (c.Hc + c.e) * k, (c.L - c.e) * k, (c.Hc + c.e + c.Hi) * k,
                en.impostePleine ? CouleursBaie::Panneau : CouleursBaie::Vitrage, true);
        if (indexCliqué == 5)
            cote(s, tiers, (c.Hc + c.e) * k, tiers, (c.Hc + c.e + c.Hi) * k, CouleursBaie::Cote);
    }
    if (c.Ha > 0 && en.genre != GenreBaie::Aucun) {
        const Couleur couleur = en.allègePleine ? CouleursBaie::Panneau : CouleursBaie::Vitrage;
        const double y1 = (c.H - c.Hs - c.Ha) * k, y2 = (c.H - c.Hs) * k;
        if (en.genre == GenreBaie::Fenêtre)
            s.boîte(c.e * k, y1, (c.L - c.e) * k, y2, couleur, true);
        else
            vantaux(y1, y2, couleur);
        if (indexCliqué == 4)
            cote(s, tiers, y1, tiers, y2, CouleursBaie::Cote);
    }
    // These bounds must follow the same members as n in `cotes`, so that `bas` − `haut` equals Hg
    // at scale. With both imposte and allège, two widths e are taken above the vantaux and one
    // below, which makes n = 3.
    const double haut = c.Hi > 0 ? (c.Hc + 2 * c.e + c.Hi) * k : (c.Hc + c.e) * k;
    const double bas = c.Ha > 0 ? PH - (c.Hs + c.Ha + c.e) * k : PH - c.Hs * k;
    vantaux(haut, bas, CouleursBaie::Vitrage);
    if (indexCliqué == 1)
        cote(s, 0, PH / 2, PW - 50, PH / 2, CouleursBaie::Cote);
    else if (indexCliqué == 2)
        cote(s, PW / 3, 0, PW / 3, PH - 50, CouleursBaie::Cote);
}
