#include "walls/calcul_fenetre.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"
#include "walls/rapports_baie.h"

#include <optional>

namespace {

// Dernière ligne relative examinée : celle du résultat quand le bloc a toutes ses lignes.
constexpr int DernièreLigneRelative = 17;

// Une imposte ou une allège : sa partie pleine (Up, surface) et sa liaison à la menuiserie
// (psi-p, longueur).
struct QuantitésPanneau {
    double Up = 0, A = 0, psi = 0, l = 0;
    // Le coefficient est-il donné (sa cellule n'est pas blanche) ? Un 0 tapé est une valeur.
    bool UpDonné = false, psiDonné = false;
};

struct QuantitésFenêtre {
    double Uf = 0, S = 0;
    double Af = 0, Ug = 0, Ag = 0, TL = 0, psiG = 0, lg = 0;
    QuantitésPanneau imposte, allège;
    double deltaR = 0, Uc = 0, Ac = 0;
    // Les coefficients donnés (leur cellule n'est pas blanche) ; seul un coefficient blanc
    // manque.
    bool UfDonné = false, UgDonné = false, psiGDonné = false, UcDonné = false;
    std::optional<int> ligneMenuiserie, ligneTL, ligneVitrage, ligneRésultat;
};

// Les libellés d'une imposte et d'une allège, lues de la même façon ; les étiquettes sont
// celles des lignes écrites au tampon.
struct LibellésPanneau {
    QuantitésPanneau QuantitésFenêtre::*panneau;
    const char16_t* coefficient;
    const char16_t* étiquetteCoefficient;
    const char16_t* vitrée;
    const char16_t* pleine;
    const char16_t* linéique;
    const char16_t* étiquetteLinéique;
    const char16_t* longueur;
};

constexpr LibellésPanneau Panneaux[] = {
    {&QuantitésFenêtre::imposte, u"Coefficient surfacique de l'imposte (Up) :", u"PanneauCoef;",
     u"Surface vitrée en imposte", u"Surface pleine en imposte", u"Coefficient linéique de l'imposte (psi-p) :",
     u"PanneauLin;", u"Longueur de liaison men. imp. (m) :"},
    {&QuantitésFenêtre::allège, u"Coefficient surfacique de l'allège (Up) :", u"AllègeCoef;",
     u"Surface vitrée en allège", u"Surface pleine en allège", u"Coefficient linéique de l'allège (psi-p) :",
     u"AllègeLin;", u"Longueur de liaison men. allè. (m) :"},
};

bool commencePar(const QString& libellé, const char16_t* début)
{
    return libellé.startsWith(QString::fromUtf16(début));
}

bool égal(const QString& libellé, const char16_t* texte)
{
    return libellé == QString::fromUtf16(texte);
}

bool estBlanche(const Grille& g, int ligne, int colonne)
{
    return QString(g.texte(ligne, colonne)).remove(u' ').isEmpty();
}

double valeur(const Grille& g, int ligne, int colonne)
{
    return ValeurSaisie(g.texte(ligne, colonne));
}

// Lit la première ligne du bloc (Uf, S), puis les lignes 1 à 17 ; écrit les lignes
// étiquetées du tampon.
void litBloc(const Grille& f, int début, QuantitésFenêtre& q, ÉcritureSéquentielle* tampon)
{
    q.Uf = valeur(f, début, ColonneU::RésistanceSuperficielle);
    q.UfDonné = !estBlanche(f, début, ColonneU::RésistanceSuperficielle);
    q.S = valeur(f, début, ColonneU::FacteurSolaire);
    auto étiquette = [&](const QString& clé, int r, bool seulementNonBlanc) {
        if (tampon && (!seulementNonBlanc || !estBlanche(f, r, ColonneU::RésistanceSuperficielle)))
            tampon->ligneTexte(clé + f.texte(r, ColonneU::RésistanceSuperficielle));
    };
    for (int r = début + 1; r <= début + DernièreLigneRelative; ++r) {
        const QString l = f.texte(r, ColonneU::Composant);
        const double v = valeur(f, r, ColonneU::RésistanceSuperficielle);
        const bool blanc = estBlanche(f, r, ColonneU::RésistanceSuperficielle);
        if (commencePar(l, u"Surface de menuiserie")) {
            q.Af = v;
            q.ligneMenuiserie = r;
        }
        if (commencePar(l, u"Coefficient surfacique du vitrage")) {
            q.Ug = v;
            q.UgDonné = !blanc;
            if (!blanc) {
                q.TL = valeur(f, r, ColonneU::Données);
                q.ligneTL = r + 1;
                étiquette(QStringLiteral("VitrageCoef;"), r, true);
                if (tampon)
                    tampon->ligneTexte(QStringLiteral("TL;") + f.texte(r, ColonneU::Données));
            }
        }
        if (commencePar(l, u"Surface de vitrage")) {
            q.Ag = v;
            q.ligneVitrage = r;
        }
        if (égal(l, u"Coefficient linéique du vitrage (psi-g) :")) {
            q.psiG = v;
            q.psiGDonné = !blanc;
            étiquette(QStringLiteral("VitrageCoef1;"), r, true);
        }
        if (égal(l, u"Longueur de liaison vit. men. (m) :"))
            q.lg = v;
        for (const LibellésPanneau& p : Panneaux) {
            QuantitésPanneau& panneau = q.*p.panneau;
            if (égal(l, p.coefficient)) {
                panneau.Up = v;
                panneau.UpDonné = !blanc;
                étiquette(QString::fromUtf16(p.étiquetteCoefficient), r, true);
            }
            // Une imposte ou une allège vitrée est du vitrage : elle ne compte qu'en Ag.
            if (commencePar(l, p.vitrée))
                q.Ag += v;
            if (commencePar(l, p.pleine))
                panneau.A = v;
            if (égal(l, p.linéique)) {
                panneau.psi = v;
                panneau.psiDonné = !blanc;
                étiquette(QString::fromUtf16(p.étiquetteLinéique), r, true);
            }
            if (égal(l, p.longueur))
                panneau.l = v;
        }
        if (égal(l, u"Résistance additionnelle volets (R) :")) {
            q.deltaR = v;
            étiquette(QStringLiteral("VoletR;"), r, false);
        }
        if (égal(l, u"Coefficient surfacique du coffre (Uc) :")) {
            q.Uc = v;
            q.UcDonné = !blanc;
            étiquette(QStringLiteral("Coffre;"), r, false);
        }
        if (commencePar(l, u"Surface du coffre"))
            q.Ac = v;
        if (commencePar(l, u"Coefficients de la fenêtre"))
            q.ligneRésultat = r;
        if (QString(l).remove(u' ').isEmpty())
            break;
    }
}

// Les coefficients dont la surface ou la longueur est présente sans eux : leur cellule est
// blanche. Un coefficient tapé 0 est une valeur (un simple vitrage n'a pas d'intercalaire :
// ψg 0). Un coffre de volet roulant sans son Uc en fait partie : compter la fenêtre comme
// s'il n'avait pas de coffre donnerait un Uw faux sans le dire.
QStringList manquants(const QuantitésFenêtre& q)
{
    const struct {
        double grandeur;
        bool coefficientDonné;
        const char16_t* nom;
    } paires[] = {
        {q.Af, q.UfDonné, u"le coefficient des profils de menuiserie (Uf)"},
        {q.Ag, q.UgDonné, u"le coefficient surfacique du vitrage (Ug)"},
        {q.lg, q.psiGDonné, u"le coefficient linéique du vitrage (psi-g)"},
        {q.allège.A, q.allège.UpDonné, u"le coefficient surfacique de l'allège (Up)"},
        {q.allège.l, q.allège.psiDonné, u"le coefficient linéique de l'allège (psi-p)"},
        {q.imposte.A, q.imposte.UpDonné, u"le coefficient surfacique de l'imposte (Up)"},
        {q.imposte.l, q.imposte.psiDonné, u"le coefficient linéique de l'imposte (psi-p)"},
        {q.Ac, q.UcDonné, u"le coefficient surfacique du coffre (Uc)"},
    };
    QStringList noms;
    for (const auto& p : paires)
        if (p.grandeur > 0 && !p.coefficientDonné)
            noms << QString::fromUtf16(p.nom);
    return noms;
}

QString deuxDécimales(double v)
{
    return FormatMasque(v, QStringLiteral("##0.00"));
}

} // namespace

QStringList CoefficientsManquantsFenêtre(const Grille& grille, int début)
{
    QuantitésFenêtre q;
    litBloc(grille, début, q, nullptr);
    return manquants(q);
}

QString CheminTamponMenuiserie()
{
    return DossierProgramme::chemin(QStringLiteral("\\TamponMenuiserie.txt"));
}

void CalculFenêtre(FeuilleU& f, const QString& cheminTampon)
{
    const int début = f.LigneDébutBloc;
    QuantitésFenêtre q;

    std::optional<ÉcritureSéquentielle> tampon;
    if (!f.estBlanche(début, ColonneU::RésistanceSuperficielle) && !cheminTampon.isEmpty()) {
        tampon.emplace();
        for (int c = ColonneU::Code; c <= ColonneU::RésistanceSuperficielle; ++c)
            tampon->ligneTexte(f.texte(début, c));
    }
    litBloc(f.grille, début, q, tampon ? &*tampon : nullptr);
    if (tampon)
        EnregistreFichier(cheminTampon, tampon->octets());

    // Rcl et Rfix sur le libellé de la surface de vitrage, d'après les dimensions hors tout
    // portées par le libellé de la surface de menuiserie.
    QString rcl;
    if (q.Af > 0 && q.Ag > 0 && q.ligneMenuiserie && q.ligneVitrage) {
        const QString libellé = f.texte(*q.ligneMenuiserie, ColonneU::Composant);
        const qsizetype l = libellé.indexOf(QStringLiteral(": L "));
        const QString baie = l >= 0 ? libellé.mid(l + 3) : libellé.mid(3);
        ExtraitRCLROV(f, baie, *q.ligneVitrage, début, rcl, q.Ag, q.Af, q.Ac);
    }
    if (const double somme = q.Ag + q.Af + q.Ac; somme != 0)
        rcl = FormatMasque(q.Ag / somme, QStringLiteral("#0.00"));
    const double Rcl = ValeurNumérique(rcl);

    Grille& g = f.grille;
    if (!q.ligneRésultat) {
        g.fixeColonneCourante(ColonneU::RésistanceSuperficielle);
        return;
    }
    const int rés = *q.ligneRésultat;
    if (!manquants(q).isEmpty()) {
        f.fixeTexte(rés, ColonneU::UJour, QStringLiteral("Faux"));
        f.fixeTexte(rés, ColonneU::UNuit, QStringLiteral("Faux"));
        // Le libellé du résultat ne garde pas les chiffres d'un calcul d'avant.
        f.fixeTexte(rés, ColonneU::Composant, Libellé::RésultatFenêtre);
        for (int c = ColonneU::Composant + 1; c <= ColonneU::Résistance; ++c)
            f.fixeTexte(rés, c, QString());
        g.fixeColonneCourante(ColonneU::RésistanceSuperficielle);
        return;
    }
    const QuantitésPanneau& a = q.allège;
    const QuantitésPanneau& i = q.imposte;
    if (const double surfaces = q.Af + q.Ag + a.A + i.A; surfaces != 0) {
        const double uw =
            (q.Af * q.Uf + q.Ag * q.Ug + q.lg * q.psiG + a.A * a.Up + a.l * a.psi + i.A * i.Up + i.l * i.psi)
            / surfaces;
        f.fixeTexte(rés, ColonneU::UJour, deuxDécimales(uw));
    }
    f.fixeTexte(rés, ColonneU::UNuit, u' ' + f.texte(rés, ColonneU::UJour));
    const double uw = f.valeur(rés, ColonneU::UJour);
    if (q.deltaR > 0 && uw > 0)
        f.fixeTexte(rés, ColonneU::UNuit, deuxDécimales(1 / (q.deltaR + 1 / uw)));
    const double A = q.Af + q.Ag;
    const double u12 = f.valeur(rés, ColonneU::UNuit);
    if (q.Ac > 0 && q.UcDonné) {
        f.fixeTexte(rés, ColonneU::UJour, deuxDécimales((uw * A + q.Uc * q.Ac) / (A + q.Ac)));
        f.fixeTexte(rés, ColonneU::UNuit, deuxDécimales((u12 * A + q.Uc * q.Ac) / (A + q.Ac)));
    }
    for (int c : {int(ColonneU::UJour), int(ColonneU::UNuit)}) {
        FormatCellule& format = g.format(rés, c);
        format.gras = true;
        format.alignement = AlignementCellule::DroiteCentre;
    }
    g.fixeLigneCourante(f.LigneCourante);
    const QString ujn = FormatMasque((f.valeur(rés, ColonneU::UJour) + f.valeur(rés, ColonneU::UNuit)) / 2,
                                     QStringLiteral("#0.00"));
    const double alpha = f.valeur(début, ColonneU::Teinte);
    const double sf = alpha * q.Uf / 25;
    const QString sw1 = FormatMasque(Rcl * q.S + (1 - Rcl) * sf, QStringLiteral("#0.00"));
    if (q.TL > 0 && q.ligneTL) {
        // Le libellé garde ses 53 premiers caractères, sans la mention TL d'un calcul
        // précédent : sans dimensions hors tout, rien ne l'a recoupé avant.
        const QString tlw = FormatMasque(q.TL * Rcl, QStringLiteral("#0.00"));
        const QString début = QStringLiteral(", (TL = ");
        QString libellé = f.texte(*q.ligneTL, ColonneU::Composant).left(53);
        if (const qsizetype ancienne = libellé.indexOf(début); ancienne >= 0)
            libellé.truncate(ancienne);
        f.fixeTexte(*q.ligneTL, ColonneU::Composant, libellé + début + tlw + QStringLiteral(") :"));
    }
    g.modeFusion = FusionCellules::Libre;
    g.fixeFusionLigne(rés, true);
    const QString texte = f.texte(rés, ColonneU::Composant).left(26) + QStringLiteral(", (Uw = ")
        + f.texte(rés, ColonneU::UJour) + QStringLiteral("), (Uwf = ") + f.texte(rés, ColonneU::UNuit)
        + QStringLiteral("), (Ujn = ") + ujn + QStringLiteral("), (Sw1 = ") + sw1 + QStringLiteral(") :");
    for (int c = ColonneU::Composant; c <= ColonneU::Résistance; ++c)
        f.fixeTexte(rés, c, texte);
    g.fixeColonneCourante(ColonneU::RésistanceSuperficielle);
}
