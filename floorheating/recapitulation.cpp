#include "floorheating/recapitulation.h"

#include "core/fichier_texte.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/locaux_boucles.h"
#include "floorheating/remarques_recapitulation.h"

using namespace FeuilleBoucle;

namespace Récapitulation {
const QString PièceNonCalculée = QStringLiteral("aucune boucle calculée");
const QString BoucleNonCalculée = QStringLiteral("boucle non calculée");
const QString PièceSansBoucle = QStringLiteral("aucune boucle");

QString TexteBoucleNonCalculée(const QString& nom)
{
    // Le nom entre guillemets vient d'abord : la case ne se lit jamais comme un nombre, même
    // pour un nom qui commence par un chiffre, et n'entre dans aucun total.
    return nom.isEmpty() ? BoucleNonCalculée : QStringLiteral("« %1 » : %2").arg(nom, BoucleNonCalculée);
}
} // namespace Récapitulation

namespace {

const QString Total = QStringLiteral("Total : ");


QString Titre2(const char* a, const char* b)
{
    return QString::fromUtf8(a) + QStringLiteral("\r\n") + QString::fromUtf8(b);
}

void LigneTitre(Grille& g, int l, const QString& texte, int alignement, double taille, int hauteur = 315)
{
    g.fixeFusionLigne(l, true);
    g.fixeHauteurLigne(l, hauteur);
    for (int c = 0; c < g.colonnes(); ++c) {
        g.fixeTexte(l, c, texte);
        g.format(l, c).gras = true;
        g.format(l, c).taille = taille;
        g.format(l, c).alignement = alignement;
    }
}

void Titres(Grille& g, int l, const QStringList& titres)
{
    g.fixeHauteurLigne(l, 530);
    for (int c = 0; c < g.colonnes(); ++c) {
        if (c < titres.size())
            g.fixeTexte(l, c, titres.at(c));
        g.format(l, c).gras = true;
        g.format(l, c).alignement = AlignementCellule::CentreCentre;
    }
}

void LigneTotal(Grille& g, int l)
{
    g.fixeTexte(l, 1, Total);
    g.format(l, 1).alignement = AlignementCellule::DroiteCentre;
    for (int c = 1; c < g.colonnes(); ++c)
        g.format(l, c).gras = true;
}

// Les tronçons d'une feuille : de la ligne 15 à la première ligne sans pièce.
template <class F>
void PourChaqueTronçon(const Grille& f, int colonneFin, F&& faire)
{
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, colonneFin).isEmpty(); ++l)
        faire(l);
}

// Les textes de la ligne des totaux du tableau des pièces (colonnes 0 à 7) pour les lignes
// `lignes` : la surface, les déperditions et les émissions qu'elles montrent, additionnées.
QStringList TotauxPièces(const Grille& g, const QList<int>& lignes)
{
    double surface = 0, colonnes[8] = {};
    for (int l : lignes) {
        surface += NombreCase(g, l, 2);
        for (int c = 4; c <= 7; ++c)
            colonnes[c] += NombreCase(g, l, c);
    }
    QStringList t{QString(), Total, TexteMasque(surface, "###,##0.00"), QString()};
    for (int c = 4; c <= 7; ++c)
        t << TexteMasque(colonnes[c], "###,##0");
    return t;
}

// Une ligne de remarque : le texte dans toutes les colonnes (une seule case), à gauche.
void LigneRemarque(Grille& g, int l, const QString& texte)
{
    g.fixeFusionLigne(l, true);
    for (int c = 0; c < g.colonnes(); ++c) {
        g.fixeTexte(l, c, texte);
        g.format(l, c).alignement = AlignementCellule::GaucheCentre;
    }
}

// Ce que la récapitulation dit des pièces au plancher chauffant choisi qu'aucune boucle ne
// chauffe, avec leurs déperditions (le texte de leurs données, vide quand elles ne sont pas
// calculées).
QString RemarqueSansBoucle(const QStringList& pièces, const QStringList& déperditions)
{
    QStringList nommées, watts;
    for (int i = 0; i < pièces.size(); ++i) {
        nommées << QStringLiteral("« %1 »").arg(pièces[i]);
        const QString d = déperditions.value(i).trimmed();
        watts << (d.isEmpty() ? QStringLiteral("non calculées") : d + QStringLiteral(" W"));
    }
    const auto liste = [](const QStringList& l) {
        return l.size() < 2 ? l.value(0) : l.mid(0, l.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + l.last();
    };
    const QString fichier = QStringLiteral("le fichier de remise « BoîteAuxLettresPlanchers.txt »");
    if (pièces.size() == 1) {
        const QString manque = déperditions.value(0).trimmed().isEmpty()
            ? QStringLiteral("ses déperditions, non calculées, ne sont pas couvertes")
            : QStringLiteral("ses %1 de déperditions ne sont pas couverts").arg(watts[0]);
        return QStringLiteral("La pièce %1 a un plancher chauffant choisi mais aucune boucle : rien ne la chauffe, %2 ; "
                              "le total des pièces les compte, et %3 la porte avec des émissions nulles.")
            .arg(nommées[0], manque, fichier);
    }
    return QStringLiteral("Les pièces %1 ont un plancher chauffant choisi mais aucune boucle : rien ne les chauffe, "
                          "leurs déperditions (%2) ne sont pas couvertes ; le total des pièces les compte, et %3 les "
                          "porte avec des émissions nulles.")
        .arg(liste(nommées), liste(watts), fichier);
}

} // namespace

Grille FeuilleRécapitulation(const QList<Grille>& feuilles, const QList<bool>& parcourues,
                             const QList<bool>& calculées, const ModèlePlan& plan, Couleur couleurInterface,
                             const QStringList& tubesPris, const QStringList& nomsBoucles,
                             const QList<double>& horsDesPièces, const DépartInstallation& départ)
{
    const int N = int(feuilles.size());
    const auto calculée = [&](int D) { return calculées.value(D, false); };
    Grille g(Récapitulation::Lignes, Colonnes, 0, 0);
    g.couleurFond = couleurInterface;
    g.vide();
    g.redessin = false;
    g.modeFusion = FusionCellules::LignesSeules;
    g.barresDéfilement = 2;
    for (int l = 0; l < g.lignes(); ++l)
        g.fixeHauteurLigne(l, 315);
    g.fixeLargeurColonne(0, 350);
    g.fixeLargeurColonne(1, 1100);
    for (int c = 2; c <= 7; ++c)
        g.fixeLargeurColonne(c, 700);
    // Assez de lignes pour les deux tableaux, une ligne vide en dessous.
    const auto assure = [&](int ligne) {
        if (ligne + 1 >= g.lignes()) {
            const int avant = g.lignes();
            g.fixeLignes(ligne + 2);
            for (int l = avant; l < g.lignes(); ++l)
                g.fixeHauteurLigne(l, 315);
        }
    };

    LigneTitre(g, 0, QStringLiteral("Plancher chauffant - Récapitulation."), AlignementCellule::CentreCentre, 12,
               630);
    LigneTitre(g, 1, QStringLiteral("Détail des locaux : "), AlignementCellule::GaucheCentre, 8.25);
    Titres(g, 2,
           {QStringLiteral("N°"), QStringLiteral("Local"), Titre2("Surf.", "(m²)"), Titre2("Ta", "(°C)"),
            Titre2("Déper.", "(W)"), Titre2("Qh", "(W)"), Titre2("Qb", "(W)"), Titre2("Qt", "(W)")});

    // Sommes des émissions d'une pièce (son objet du plan) sur les tronçons des boucles
    // calculées, des feuilles `de` à la dernière.
    const auto sommes = [&](int pièce, int de, int colonneFin, double* h, double* b, double* t) {
        *h = *b = *t = 0;
        for (int D = de; D < N; ++D) {
            if (!calculée(D))
                continue;
            const Grille& f = feuilles.at(D);
            PourChaqueTronçon(f, colonneFin, [&](int l) {
                if (IndicePièce(f, l) != pièce)
                    return;
                *h += NombreCase(f, l, ColÉmHaute);
                *b += NombreCase(f, l, ColÉmBasse);
                *t += NombreCase(f, l, ColÉmTotale);
            });
        }
    };
    // Une boucle calculée passe-t-elle dans la pièce ?
    const auto chauffée = [&](int pièce) {
        for (int D = 0; D < N; ++D) {
            if (!calculée(D))
                continue;
            const Grille& f = feuilles.at(D);
            bool dedans = false;
            PourChaqueTronçon(f, ColPièce, [&](int l) { dedans = dedans || IndicePièce(f, l) == pièce; });
            if (dedans)
                return true;
        }
        return false;
    };
    // Les pièces déjà listées, par leur objet du plan : deux pièces du même nom ont chacune
    // leur ligne.
    QList<int> pièces;
    int ligne = Récapitulation::PremièrePièce;
    // Le N° d'une pièce qui n'est la pièce principale d'aucune boucle : après celui de la
    // dernière boucle, à la suite. Aucun ne reprend le numéro d'une boucle, même quand une
    // pièce principale de plusieurs boucles n'a qu'une ligne ou qu'une boucle n'en a pas.
    int numéroSuivant = N;

    // Pièces principales : une ligne par pièce, au numéro de la première boucle qui l'a. Une
    // pièce qu'aucune boucle calculée ne chauffe le dit à la place de ses émissions.
    for (int D = 0; D < N; ++D) {
        if (!parcourues.value(D, true))
            continue;
        const Grille& f = feuilles.at(D);
        const int pièce = IndicePièceprincipale(f);
        if (pièces.contains(pièce))
            continue;
        pièces << pièce;
        assure(ligne);
        g.fixeTexte(ligne, 0, QString::number(D + 1));
        for (int c = 1; c <= 4; ++c)
            g.fixeTexte(ligne, c, f.texte(LigneDésignation + c - 1, ColonneValeur));
        if (chauffée(pièce)) {
            double h, b, t;
            sommes(pièce, 0, ColPièce, &h, &b, &t);
            g.fixeTexte(ligne, 5, TexteMasque(h, "###,###"));
            g.fixeTexte(ligne, 6, TexteMasque(b, "###,###"));
            g.fixeTexte(ligne, 7, TexteMasque(t, "###,###"));
        } else {
            g.fixeFusionLigne(ligne, true);
            for (int c = 5; c <= 7; ++c)
                g.fixeTexte(ligne, c, Récapitulation::PièceNonCalculée);
        }
        ++ligne;
    }
    // Autres pièces : celles où passe une boucle calculée.
    for (int D = 0; D < N; ++D) {
        if (!calculée(D))
            continue;
        const Grille& f = feuilles.at(D);
        PourChaqueTronçon(f, ColPièce, [&](int l) {
            const int k = IndicePièce(f, l);
            if (pièces.contains(k))
                return;
            pièces << k;
            assure(ligne);
            g.fixeTexte(ligne, 0, QString::number(++numéroSuivant));
            g.fixeTexte(ligne, 1, f.texte(l, ColPièce));
            if (k != 0) {
                const std::optional<CaractéristiquesLocal> c = LocalCaractéristiques(plan, k);
                g.fixeTexte(ligne, 2, TexteMasque(MesureSurface(plan, k), "###,##0.00"));
                g.fixeTexte(ligne, 3, c ? c->Température : QString());
                g.fixeTexte(ligne, 4, DéperditionsPièce(plan, k));
                double h, b, t;
                sommes(k, D, ColTa, &h, &b, &t);
                g.fixeTexte(ligne, 5, TexteMasque(h, "###,##0"));
                g.fixeTexte(ligne, 6, TexteMasque(b, "###,##0"));
                g.fixeTexte(ligne, 7, TexteMasque(t, "###,##0"));
            }
            ++ligne;
        });
    }
    // Les pièces au plancher chauffant choisi qu'aucune boucle ne chauffe : chacune a sa
    // ligne, avec ce qui lui manque, au lieu de sortir du tableau et de ses totaux sans un
    // mot. Une boucle qui ne se calcule pas y passe-t-elle (ou la désigne-t-elle), ses
    // émissions ne sont pas connues ; sinon rien ne la chauffe.
    const auto traverséeSansCalcul = [&](int pièce) {
        for (int D = 0; D < N; ++D) {
            const Grille& f = feuilles.at(D);
            if (calculée(D))
                continue;
            bool dedans = IndicePièceprincipale(f) == pièce;
            PourChaqueTronçon(f, ColPièce, [&](int l) { dedans = dedans || IndicePièce(f, l) == pièce; });
            if (dedans)
                return true;
        }
        return false;
    };
    const QHash<int, QString> noms = NomsDesPièces(plan);
    QStringList sansBoucle, déperditionsSansBoucle;
    for (int k : PiècesAuPlancherChauffant(plan)) {
        if (pièces.contains(k) || noms.value(k).isEmpty())
            continue;
        pièces << k;
        assure(ligne);
        const std::optional<CaractéristiquesLocal> local = LocalCaractéristiques(plan, k);
        g.fixeTexte(ligne, 0, QString::number(++numéroSuivant));
        g.fixeTexte(ligne, 1, noms.value(k));
        g.fixeTexte(ligne, 2, TexteMasque(MesureSurface(plan, k), "###,##0.00"));
        g.fixeTexte(ligne, 3, local ? local->Température : QString());
        g.fixeTexte(ligne, 4, DéperditionsPièce(plan, k));
        g.fixeFusionLigne(ligne, true);
        const bool traversée = traverséeSansCalcul(k);
        for (int c = 5; c <= 7; ++c)
            g.fixeTexte(ligne, c, traversée ? Récapitulation::PièceNonCalculée : Récapitulation::PièceSansBoucle);
        if (!traversée) {
            sansBoucle << noms.value(k);
            déperditionsSansBoucle << DéperditionsPièce(plan, k);
        }
        ++ligne;
    }
    // Totaux des pièces : ce que montrent les lignes au-dessus, toutes, la surface et les
    // déperditions d'une pièce qu'aucune boucle calculée ne chauffe comprises ; ses
    // émissions, qu'elle dit absentes, ne comptent pour rien.
    const int T = ligne;
    assure(T + 4 + N);
    LigneTotal(g, T);
    QList<int> lignesPièces;
    for (int l = Récapitulation::PremièrePièce; l < T; ++l)
        lignesPièces << l;
    const QStringList totaux = TotauxPièces(g, lignesPièces);
    g.fixeTexte(T, 2, totaux[2]);
    for (int c = 4; c <= 7; ++c)
        g.fixeTexte(T, c, totaux[c]);
    // Sous le total : les pièces chauffées sans boucle, et ce qui leur manque ; puis, quand
    // le fichier de remise laisse des pièces (celles où passe une boucle qui ne se calcule
    // pas), lesquelles et le total qu'il porte.
    QStringList remarques;
    if (!sansBoucle.isEmpty())
        remarques << RemarqueSansBoucle(sansBoucle, déperditionsSansBoucle);
    // Chaque pièce à qui les boucles donnent moins que ses déperditions, et ce qui lui
    // manque, ici aussi et pas seulement sur la feuille de sa boucle : celles à qui il manque
    // moins que le pas de leur débit ensemble, les autres une à une.
    QList<PasDeLaPièce> pas;
    for (int pièce : pièces)
        pas << PasDeLaRecherche(feuilles, calculées, pièce, départ);
    // Les pièces des boucles restées au débit le plus bas, chacune une fois.
    QStringList auPlusBas;
    for (int D : départ.auDébitLePlusBas) {
        const QString pièce = D >= 0 && D < N && calculée(D) ? feuilles.at(D).texte(LigneDésignation, ColonneValeur) : QString();
        if (!pièce.isEmpty() && !auPlusBas.contains(pièce))
            auPlusBas << pièce;
    }
    remarques << PiècesEnManque(g, T, pas, auPlusBas);
    if (!remarques.isEmpty())
        LigneRemarque(g, T + 1, remarques.join(u'\n'));

    // Boucles.
    LigneTitre(g, T + 2, QStringLiteral("Détail des boucles : "), AlignementCellule::GaucheCentre, 8.25);
    Titres(g, T + 3,
           {QStringLiteral("N°"), QStringLiteral("Local"), Titre2("Diam.", "(mm)"), Titre2("Long.", "(m)"),
            Titre2("Qh", "(W)"), Titre2("Qb", "(W)"), Titre2("Qt", "(W)"), Titre2("Débit", "(kg/h)"),
            Titre2("AP", "(daPa)"), Titre2("Equi.", "(daPa)")});
    for (int D = 0; D < N; ++D) {
        const Grille& f = feuilles.at(D);
        const int l = T + 4 + D;
        QString longueur = f.texte(LigneLongueur, ColonneValeurDroite);
        longueur.replace(u',', u'.');
        g.fixeTexte(l, 0, QString::number(D + 1));
        g.fixeTexte(l, 1, f.texte(LigneDésignation, ColonneValeur));
        const QString pris = tubesPris.value(D);
        g.fixeTexte(l, 2, pris.isEmpty() ? f.texte(LigneTube, ColonneValeurDroite) : pris);
        if (!calculée(D)) {
            // Ni longueur ni émission : la boucle n'entre dans aucun total.
            g.fixeFusionLigne(l, true);
            for (int c = 3; c <= 9; ++c)
                g.fixeTexte(l, c, Récapitulation::TexteBoucleNonCalculée(nomsBoucles.value(D)));
            continue;
        }
        g.fixeTexte(l, 3, longueur);
        g.fixeTexte(l, 4, f.texte(LigneÉmissionHaute, ColonneValeurDroite));
        g.fixeTexte(l, 5, f.texte(LigneÉmissionBasse, ColonneValeurDroite));
        g.fixeTexte(l, 6, f.texte(LigneÉmissionTotale, ColonneValeurDroite));
        g.fixeTexte(l, 7, f.texte(LigneDébit, ColonneValeurDroite));
        // Rien ne calcule la perte de charge d'une boucle : ses cases le disent.
        for (int c : {8, 9})
            g.fixeTexte(l, c, TextesBoucles::PerteDeChargeNonCalculée);
    }
    const int TB = T + 4 + N;
    LigneTotal(g, TB);
    double sommesBoucles[8] = {};
    for (int l = T + 2; l < TB; ++l) {
        for (int c = 3; c <= 7; ++c)
            sommesBoucles[c] += NombreCase(g, l, c);
    }
    g.fixeTexte(TB, 3, TexteMasque(sommesBoucles[3], "###,##0.00"));
    if (NombreCase(g, TB, 3) > 999)
        g.fixeTexte(TB, 3, TexteMasque(sommesBoucles[3], "###,##0"));
    for (int c = 4; c <= 7; ++c)
        g.fixeTexte(TB, c, TexteMasque(sommesBoucles[c], "###,##0"));
    for (int c : {8, 9})
        g.fixeTexte(TB, c, TextesBoucles::PerteDeChargeNonCalculée);
    // Sous le tableau des boucles : la température de départ et la pièce qui la fixe, puis
    // ce que leurs longueurs comptent hors de toute pièce.
    int note = TB + 2;
    if (const QString t = TexteDépartInstallation(départ, PiècesHorsDuChoixDuDépart(feuilles, calculées, plan, nomsBoucles));
        !t.isEmpty()) {
        assure(note);
        LigneRemarque(g, note++, t);
    }
    for (int D = 0; D < N; ++D) {
        const double dehors = horsDesPièces.value(D);
        if (!parcourues.value(D, true) || dehors < 0.005)
            continue;
        assure(note);
        LigneRemarque(g, note++,
                      QStringLiteral("Boucle %1 : %2 m de son tube passent hors de toute pièce ; sa longueur les "
                                     "compte, aucune pièce ne les compte (sa feuille dit où).")
                          .arg(DésignationBoucle(D + 1, nomsBoucles.value(D)), TexteMasque(dehors, "##0.00")));
    }
    g.redessin = true;
    return g;
}

bool PièceSansBoucleCalculée(const Grille& g, int ligne)
{
    return g.texte(ligne, 5) == Récapitulation::PièceNonCalculée;
}

bool PièceSansBoucleLigne(const Grille& g, int ligne)
{
    return g.texte(ligne, 5) == Récapitulation::PièceSansBoucle;
}

QString TexteDépartInstallation(const DépartInstallation& d, const QStringList& horsDuChoix)
{
    if (d.pièce.isEmpty())
        return {};
    const QString température = TexteMasque(d.température, "#0.00");
    const QString pièce = QStringLiteral("la pièce « %1 » (la plus chargée par m², d'abord parmi les pièces qu'aucune "
                                         "boucle d'une autre pièce ne traverse)")
                              .arg(d.pièce);
    QString fixée =
        d.auPlusHaut
            ? QStringLiteral("%1 °C, la plus haute que le calcul prend, fixée par %2 : même à %1 °C, ses boucles lui "
                             "donnent moins que ce qui lui manque")
                  .arg(température, pièce)
            : QStringLiteral("%1 °C, fixée par %2 : la plus haute, de degré en degré depuis 50 °C, à laquelle ses "
                             "boucles ne lui donnent pas plus que ce qui lui manque")
                  .arg(température, pièce);
    // Les pièces que ce choix n'a pas comptées, et pourquoi : la plus chargée par m² l'est
    // parmi les autres.
    for (const QString& écartée : horsDuChoix)
        fixée += QStringLiteral(" ; ") + écartée;
    return QStringLiteral("Température de départ de toutes les boucles : %1. Les autres boucles partent à cette "
                          "température et baissent leur débit là où elles donneraient trop.")
        .arg(fixée);
}

QList<int> LignesRemarquesRécapitulation(const Grille& g)
{
    QList<int> lignes;
    const int T = LigneTotalPièces(g);
    if (T < 0)
        return lignes;
    if (T + 1 < g.lignes() && !g.texte(T + 1, 0).isEmpty())
        lignes << T + 1;
    int TB = -1;
    for (int l = T + 1; l < g.lignes() && TB < 0; ++l) {
        if (g.texte(l, 1) == Total)
            TB = l;
    }
    for (int l = TB + 2; TB >= 0 && l < g.lignes() && !g.texte(l, 0).isEmpty(); ++l)
        lignes << l;
    return lignes;
}

bool BoucleSansCalcul(const Grille& g, int ligne)
{
    return g.texte(ligne, 3).endsWith(Récapitulation::BoucleNonCalculée);
}

int LigneTotalPièces(const Grille& g)
{
    for (int l = Récapitulation::PremièrePièce; l < g.lignes(); ++l) {
        if (g.texte(l, 1) == Total)
            return l;
    }
    return -1;
}

QByteArray BoîteAuxLettresPlanchers(const Grille& g)
{
    ÉcritureSéquentielle e;
    // Chaque ligne est un texte tapé (le nom d'une pièce) : il se relit tel quel, un
    // guillemet écrit « $$$ » comme dans les autres fichiers de la suite.
    const auto écrit = [&e](const QStringList& t) {
        e.texteTapé(t.value(1) + u' ' + t.value(2) + u' ' + t.value(3)).finLigne();
        for (int c : {4, 5, 6, 0, 7})
            e.texteTapé(t.value(c)).finLigne();
    };
    // Chaque ligne du tableau des pièces, dans son ordre, puis celle des totaux telle que la
    // feuille la montre : le fichier porte ce que la récapitulation montre, ni plus ni moins.
    const int T = LigneTotalPièces(g);
    if (T < 0)
        return e.octets();
    for (int l = Récapitulation::PremièrePièce; l <= T; ++l) {
        QStringList t;
        for (int c = 0; c <= 7; ++c)
            t << g.texte(l, c);
        // Une pièce qu'aucune boucle ne chauffe n'en reçoit rien : 0 W. Celle dont les
        // boucles ne se calculent pas garde le texte de sa ligne, « aucune boucle calculée » :
        // ses émissions ne sont pas connues, aucun chiffre n'en tient lieu.
        if (PièceSansBoucleLigne(g, l)) {
            for (int c = 5; c <= 7; ++c)
                t[c] = QStringLiteral("0");
        }
        écrit(t);
    }
    return e.octets();
}
