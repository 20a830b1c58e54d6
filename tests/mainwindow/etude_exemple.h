/*
 * Gives drawing-file tests a study to save and a way to check what comes back. ÉtudeComplète fills
 * an Etude by hand, adding plan objects one after another through Ajoute; once a test has written
 * and reread it, DifférencesDessin lists the labels of the fields that differ.
 * DossierProgrammeTemporaire redirects OMBRELIS_DOSSIER for its lifetime, so it has to exist
 * before the tested code looks up the program folder. FenêtreNotée records calls for later checks,
 * while LignesFichier and Octets read a written file as decoded lines or as raw bytes.
 */
#pragma once
// Aides des tests du fichier de dessin : un dossier programme temporaire, une étude qui
// porte tout ce qu'un dessin peut porter, la comparaison champ par champ de deux études
// sur ce que le fichier garde, et une fenêtre et des dialogues qui notent ce qu'on leur
// demande.

#include "core/cp1252.h"
#include "core/demande.h"
#include "core/fichier_texte.h"
#include "mainwindow/etude.h"
#include "core/fichiers.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/fichier_dessin.h"

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

// Les textes en clair dans les messages des tests.
inline void PrintTo(const QString& texte, std::ostream* flux)
{
    *flux << '"' << texte.toStdString() << '"';
}

namespace exemple {

// Dossier programme temporaire : $OMBRELIS_DOSSIER y pointe le temps du test.
class DossierProgrammeTemporaire {
public:
    // The old value is read in the initializer list, before the body overwrites it. Two instances
    // alive together must end in reverse order of creation, as block scope does, or the variable
    // ends up naming a folder already removed.
    DossierProgrammeTemporaire()
        : m_ancien(qgetenv("OMBRELIS_DOSSIER"))
    {
        qputenv("OMBRELIS_DOSSIER", m_dossier.path().toUtf8());
    }
    // The body runs before m_dossier is destroyed, so the variable stops naming the folder before
    // QTemporaryDir deletes it.
    ~DossierProgrammeTemporaire() { qputenv("OMBRELIS_DOSSIER", m_ancien); }
    // QTemporaryDir::filePath only joins the names: the file need not exist, and an absolute
    // argument yields an empty string.
    QString chemin(const QString& relatif) const { return m_dossier.filePath(relatif); }
    QString racine() const { return QDir::cleanPath(m_dossier.path()); }
    // Écrit un fichier (dossiers créés au besoin).
    void écrit(const QString& relatif, const QByteArray& octets) const
    {
        EnregistreFichier(chemin(relatif), octets);
    }

private:
    QTemporaryDir m_dossier;
    QByteArray m_ancien;
};

// Ajoute un objet terminé au plan (emplacement du patron, puis un emplacement de plus) ;
// ses champs dans l'ordre de la table des champs du plan.
using Objet = ObjetPlan;

inline void Ajoute(ModèlePlan& p, const Objet& o)
{
    p.pose(p.IndiceObjetEnCours(), o);
    // Must come after pose: it opens the slot that the next call fills. The first slot is 1, so
    // the ten calls in ÉtudeComplète give objects 1 to 10.
    p.RedimensionneVariables();
}

// Une partie de paroi complète : 496 « £ », la grille des baies de 49 × 10 cellules.
inline QString PartieParoi(int numéro, const QString& type, const QString& baie, const QString& nombre)
{
    // Separators: 5 here, 490 in the loop and 1 at the end make 496. Empty cells keep theirs, so
    // the position of a cell does not depend on which others are filled.
    QString t = QStringLiteral("%1£%2£2.50£2.50£2.50£1.00").arg(numéro).arg(type);
    for (int i = 0; i < 490; ++i)
        t += u'£' + (i == 0 ? baie : i == 1 ? nombre : QString());
    return t + u'£';
}

// Une étude qui porte chaque genre d'objet, des enregistrements de pièce et de paroi, des
// baies, le site, le recueil des parois, la bibliothèque du projet avec ses formats, les
// masques lointains et l'orientation. Textes du jeu Windows-1252, guillemets compris.
inline Etude ÉtudeComplète()
{
    Etude e;
    ModèlePlan& p = e.plan;
    p.vue.fixeZoom(3.5);
    p.vue.DéfilementH = 12000;
    p.vue.DéfilementV = -1500;
    // Shared by the wall's cell grid, its bay list and row 1 of FeuilleBaiesParoi, each time with
    // a quantity of 2. Change the text here so that the three stay in agreement.
    const QString fenêtre = QStringLiteral("Fenêtre PVC, (1.4 W/m².K)");
    Ajoute(p, {100, 200, 600, 200, 9498256, 4, u"Line", QStringLiteral("Mur"), u"Mur Extérieur",
               PartieParoi(1, QStringLiteral("Mur béton, (0.36 W/m².K)"), fenêtre, QStringLiteral("2")),
               {}, {}, fenêtre + QStringLiteral("£2£"), {}, {}, {}});
    Ajoute(p, {600, 200, 600, 500, 14772545, 2, u"Line", QStringLiteral("Cloison"), u"Cloison",
               {}, {}, {}, {}, {}, {}, {}});
    // Nine groups of three fields, only the first one filled, then a closing mark: 3 + 8 × 3 + 1 =
    // 28 « £ ».
    QString plancher = QStringLiteral("£Plancher VS, (0.25 W/m².K)£0.50£15.00");
    for (int i = 2; i <= 9; ++i)
        plancher += QStringLiteral("£££");
    plancher += u'£';
    // Each coordinate is a list closed by « $ », and the items of equal rank in the four lists
    // form one segment: (100, 200) to (600, 200), then (600, 200) to (600, 500), and so on back to
    // the start. The first two sides lie exactly on the wall and the partition added above.
    Ajoute(p, {u"100$600$600$100$", u"200$200$500$500$", u"600$600$100$100$", u"200$500$500$200$",
               2330219, 1, u"PolyLine", QStringLiteral("Surface"), u"Surface", {}, plancher, plancher, {},
               QStringLiteral("4-1-Séjour \"sud\"-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-0.00-0.00-0.10-0.00-"),
               QStringLiteral("1\u00A0250£Perméabilité à l'air : Bonne£Naturelle££   £15.00£37.50"), {}});
    Ajoute(p, {u"150$300$", u"250$250$", u"300$300$", u"250$400$", 255, 3, u"PolyLine", QStringLiteral("Tube"),
               u"Tube", {}, {}, {}, {}, {}, {}, QStringLiteral("Boucle 1-Automatique-0-")});
    Ajoute(p, {u"120.5$", u"220.25$", u"180.75$", u"220.25$", 255, 2, u"PolyLine", QStringLiteral("2Tubes"),
               u"2Tubes", {}, {}, {}, {}, {}, {}, {}});
    Ajoute(p, {110, 210, 140, 210, 255, 6, u"Line", QStringLiteral("Collecteur"), u"Collecteur",
               {}, {}, {}, {}, {}, {}, {}});
    // A negative value, two very small ones and one that needs twelve digits: 123456789.125 is
    // exact in a double but not in a float, so rounding on the way to the file shows up in the
    // comparison.
    Ajoute(p, {-50.5, 0.001, 1e-7, 123456789.125, 8421504, 1, u"Line", QStringLiteral("Epure"), u"Epure",
               {}, {}, {}, {}, {}, {}, {}});
    Ajoute(p, {0, 0, 150.5, 350.25, 0, 1, u"Texte", QStringLiteral("1"), u"Cuisine \"ouest\", 3 m²",
               {}, {}, {}, {}, {}, {}, {}});
    // The line break inside the text makes this object take more lines in the file than the
    // others. The DessinDeTransfert test removes it by its number, 9, before counting 16 lines per
    // object, so an object inserted above it would break that count.
    Ajoute(p, {0, 0, 160, 380, 0, 1, u"Texte", QStringLiteral("1"), u"Ligne 1\r\nLigne 2",
               {}, {}, {}, {}, {}, {}, {}});
    Ajoute(p, {300, 300, 50, Valeur(), 8421504, 1, u"Cercle", QStringLiteral("Epure"), u"Epure",
               {}, {}, {}, {}, {}, {}, {}});
    // The counters are set by hand to agree with the single Surface and the single « Boucle 1 »
    // tube added above.
    p.CompteurPièces = 1;
    p.NombreBoucles = 1;
    p.CheminImageFond = QStringLiteral("C:\\Ombrelis\\DessinPlans\\rdc.bmp");
    p.ImageFondX = 12.5f;
    // Unlike 12.5, this value has no exact binary form. DifférencesDessin compares with ==, so the
    // file must keep enough digits to give back the very same float.
    p.ImageFondY = -30.1f;
    p.ImageFondLargeur = 800;
    p.ImageFondHauteur = 600;

    e.paramétrage.distances = {QStringLiteral("0.25"), QStringLiteral("0.12"), QStringLiteral("0.15"),
                               QStringLiteral("0.70")};
    e.paramétrage.matièreTube = 2;
    e.déperditions.parois.NombreTypesBaies = QStringLiteral("1");

    Grille& site = e.déperditions.FeuilleDéperditions();
    // The size is set before the texts, which reach row 6 and column 8.
    site.fixeLignes(30);
    site.fixeColonnes(10);
    const QStringList libellés = {QStringLiteral("Région :"), QStringLiteral("Département :"),
                                  QStringLiteral("Commune :"), QStringLiteral("Altitude (m) :"),
                                  QStringLiteral("Température extérieure corrigée :")};
    const QStringList valeurs = {QStringLiteral("Bretagne"), QStringLiteral("Finistère"),
                                 QStringLiteral("Brest"), QStringLiteral("50"), QStringLiteral("-4")};
    // Label in column 0, value repeated in columns 5 to 8: i = 2 puts « Commune : » at (4, 0) and
    // « Brest » at (4, 5) to (4, 8).
    for (int i = 0; i < 5; ++i) {
        site.fixeTexte(2 + i, 0, libellés[i]);
        for (int c = 5; c <= 8; ++c)
            site.fixeTexte(2 + i, c, valeurs[i]);
    }

    Grille& recueil = e.déperditions.RecueilParois();
    recueil.fixeLignes(6);
    recueil.fixeColonnes(4);
    // Columns 1 and 2 match the labels used in the plan: « Mur béton » and « 0.36 » here give «
    // Mur béton, (0.36 W/m².K) » on the wall.
    const QStringList lignes[6] = {
        {QStringLiteral("Mur Ext."), QStringLiteral("Mur béton"), QStringLiteral("0.36"), QString()},
        {QStringLiteral("Mur Int."), QStringLiteral("Cloison \"plâtre\""), QStringLiteral("2.1"), QString()},
        {QStringLiteral("Fen. Porte et Porte-fen."), QStringLiteral("Fenêtre PVC"), QStringLiteral("1.4"),
         QStringLiteral("1.8")},
        {QStringLiteral("Plan. sur VS."), QStringLiteral("Plancher VS"), QStringLiteral("0.25"), QString()},
        {QStringLiteral("Mur Ent."), QStringLiteral("Mur enterré"), QStringLiteral("0.5"), QString()},
        {QStringLiteral("Plaf. combles"), QStringLiteral("Plafond combles"), QStringLiteral("0.2"), QString()},
    };
    for (int l = 0; l < 6; ++l)
        for (int c = 0; c < 4; ++c)
            recueil.fixeTexte(l, c, lignes[l][c]);

    e.déperditions.parois.FeuilleBaiesParoi.fixeTexte(0, 0, QStringLiteral("Désignation"));
    e.déperditions.parois.FeuilleBaiesParoi.fixeTexte(0, 1, QStringLiteral("Nb"));
    e.déperditions.parois.FeuilleBaiesParoi.fixeTexte(1, 0, fenêtre);
    e.déperditions.parois.FeuilleBaiesParoi.fixeTexte(1, 1, QStringLiteral("2"));
    e.déperditions.parois.FeuilleBaiesParoi.fixeTexte(1, 4, QStringLiteral("1.20x1.50"));

    const QStringList défauts = {"20", "0.20", "1.00", "0.00", "0.50", "0.90", "", "Bonne", "2.50", "5.00", "25"};
    // Row 0 is skipped, so the eleven values land in rows 1 to 11, the seventh being empty on
    // purpose of position: « Bonne » must stay in row 8.
    for (int l = 1; l <= défauts.size(); ++l)
        e.paramétrage.FeuilleValeursParDéfaut.fixeTexte(l, 1, défauts[l - 1]);

    Grille& bibliothèque = e.déperditions.FeuilleParoisProjet();
    bibliothèque.fixeLignes(5);
    bibliothèque.fixeColonnes(14);
    for (int l = 0; l < 5; ++l)
        for (int c = 0; c < 14; ++c) {
            // Formats vary with the position so that misplaced cells are noticed. Cells (1, 2) and
            // (2, 1) share alignment 3, but their background colours, which depend on the column,
            // differ by one.
            FormatCellule& f = bibliothèque.format(l, c);
            f.gras = l == 0;
            f.alignement = (l + c) % 10;
            f.couleurFond = l == 0 ? Couleurs::SystèmeBouton : Couleur(15794160 + c);
            f.italique = c == 3;
            f.police = c == 1 ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif");
            f.taille = c == 1 ? 9.75 : 8.25;
            f.barré = l == 4 && c == 0;
            f.souligné = c == 2;
            f.couleurTexte = l == 0 ? Couleurs::SystèmeTexteBouton : Couleur(c * 1000);
            f.styleTexte = c % 5;
            // Rows 0 and 4 get formats without text here, so a format has to survive on an empty
            // cell too, such as the struck-through (4, 0).
            if (l >= 1 && l <= 3)
                bibliothèque.fixeTexte(l, c, QStringLiteral("L%1 C%2").arg(l).arg(c));
        }
    bibliothèque.fixeTexte(0, 1, QStringLiteral("Désignation"));
    bibliothèque.fixeTexte(2, 1, QStringLiteral("Mur \"béton\" 20 cm"));

    // Row 1 receives 1, row 9 receives 0, and row 72 also 0 until the next statement replaces it.
    for (int l = 1; l <= 72; ++l)
        e.solaire.FeuilleMasquesLointains.fixeTexte(l, 1, QString::number(l % 9));
    // The decimal comma is part of the text: the transfer drawing is expected to hold "45,5"
    // unchanged as its last mask.
    e.solaire.FeuilleMasquesLointains.fixeTexte(72, 1, QStringLiteral("45,5"));
    e.solaire.orientation = 450;

    // DifférencesDessin does not look at this sheet, so a change in it goes unreported there.
    e.ouvertures.FeuillePontsChoisis.fixeLignes(3);
    e.ouvertures.FeuillePontsChoisis.fixeColonnes(3);
    e.ouvertures.FeuillePontsChoisis.fixeTexte(1, 0, QStringLiteral("0001"));
    e.ouvertures.FeuillePontsChoisis.fixeTexte(1, 1, QStringLiteral("Liaison plancher"));
    return e;
}

// Différences entre deux études sur ce que porte le fichier de dessin (vide : égales).
inline QStringList DifférencesDessin(const Etude& a, const Etude& b)
{
    QStringList d;
    auto compare = [&](const QString& quoi, const auto& x, const auto& y) {
        if (!(x == y))
            d << quoi;
    };
    const ModèlePlan& p = a.plan;
    const ModèlePlan& q = b.plan;
    compare(QStringLiteral("nombre d'objets"), p.nombreObjets(), q.nombreObjets());
    // Fields are compared only when the counts agree, which keeps k valid in both plans; otherwise
    // the count is the one difference reported for the objects. Numbering starts at 1.
    if (p.nombreObjets() == q.nombreObjets())
        for (int k = 1; k <= p.nombreObjets(); ++k)
            PourChaqueChampObjet([&](const auto& champ) {
                // champ.tableau is a member pointer, so the same array is read in both plans. A
                // field added to the table with dansFichier set is compared without any change
                // here.
                if (champ.dansFichier)
                    compare(QStringLiteral("objet %1 %2").arg(k).arg(QString::fromUtf8(champ.libellé)),
                            (p.*champ.tableau)[k], (q.*champ.tableau)[k]);
            });
    compare(QStringLiteral("zoom"), p.vue.Zoom(), q.vue.Zoom());
    compare(QStringLiteral("Hs1"), p.vue.DéfilementH, q.vue.DéfilementH);
    compare(QStringLiteral("Vs1"), p.vue.DéfilementV, q.vue.DéfilementV);
    // The fourth distance is left out: « 0.70 » in ÉtudeComplète against the initial « 0.60 » does
    // not count as a difference.
    for (int i = 0; i < 3; ++i)
        compare(QStringLiteral("distance %1").arg(i), a.paramétrage.distances[i], b.paramétrage.distances[i]);
    compare(QStringLiteral("matière"), a.paramétrage.matièreTube, b.paramétrage.matièreTube);
    compare(QStringLiteral("CompteurPièces"), p.CompteurPièces, q.CompteurPièces);
    compare(QStringLiteral("NombreBoucles"), p.NombreBoucles, q.NombreBoucles);
    compare(QStringLiteral("NombreTypesBaies"), a.déperditions.parois.NombreTypesBaies, b.déperditions.parois.NombreTypesBaies);
    compare(QStringLiteral("CheminImageFond"), p.CheminImageFond, q.CheminImageFond);
    compare(QStringLiteral("ImageFondX"), p.ImageFondX, q.ImageFondX);
    compare(QStringLiteral("ImageFondY"), p.ImageFondY, q.ImageFondY);
    compare(QStringLiteral("ImageFondLargeur"), p.ImageFondLargeur, q.ImageFondLargeur);
    compare(QStringLiteral("ImageFondHauteur"), p.ImageFondHauteur, q.ImageFondHauteur);
    // Only columns 0 to 9 of the five site rows count; text in column 11, for instance, is
    // ignored.
    for (int l = 2; l <= 6; ++l)
        compare(QStringLiteral("site ligne %1").arg(l), a.déperditions.FeuilleDéperditions().ligneTextes(l).mid(0, 10),
                b.déperditions.FeuilleDéperditions().ligneTextes(l).mid(0, 10));
    auto compareGrille = [&](const QString& nom, const Grille& x, const Grille& y, bool formats) {
        compare(nom + QStringLiteral(" taille"), std::pair(x.lignes(), x.colonnes()), std::pair(y.lignes(), y.colonnes()));
        // Stops at the smaller size so that both grids are read within bounds. With 5 rows against
        // 7, the size is reported and rows 0 to 4 are still compared.
        for (int l = 0; l < std::min(x.lignes(), y.lignes()); ++l)
            for (int c = 0; c < std::min(x.colonnes(), y.colonnes()); ++c) {
                compare(QStringLiteral("%1 (%2, %3)").arg(nom).arg(l).arg(c), x.texte(l, c), y.texte(l, c));
                if (formats)
                    compare(QStringLiteral("%1 format (%2, %3)").arg(nom).arg(l).arg(c), x.format(l, c),
                            y.format(l, c));
            }
    };
    compareGrille(QStringLiteral("recueil"), a.déperditions.RecueilParois(), b.déperditions.RecueilParois(), false);
    compareGrille(QStringLiteral("baies"), a.déperditions.parois.FeuilleBaiesParoi, b.déperditions.parois.FeuilleBaiesParoi, false);
    compareGrille(QStringLiteral("bibliothèque"), a.déperditions.FeuilleParoisProjet(), b.déperditions.FeuilleParoisProjet(), true);
    // Goes past the eleven rows filled by ÉtudeComplète, up to the 15 values the drawing holds;
    // rows 12 to 15 keep their initial content.
    for (int l = 1; l <= 15; ++l)
        compare(QStringLiteral("défaut %1").arg(l), a.paramétrage.FeuilleValeursParDéfaut.texte(l, 1),
                b.paramétrage.FeuilleValeursParDéfaut.texte(l, 1));
    for (int l = 1; l <= 72; ++l)
        compare(QStringLiteral("masque %1").arg(l), a.solaire.FeuilleMasquesLointains.texte(l, 1),
                b.solaire.FeuilleMasquesLointains.texte(l, 1));
    compare(QStringLiteral("orientation"), a.solaire.orientation, b.solaire.orientation);
    return d;
}

// Fenêtre des tests : note ce que les commandes lui demandent.
class FenêtreNotée : public FenêtreDessin {
public:
    void arrêteCommande() override { ++arrêts; }
    void fixeTitre(const QString& t) override { titre = t; }
    void fixeAide(const QString& t) override { aide = t; }
    // Keeps only the latest state of each button; a button missing from the map was never set.
    void activeBouton(BoutonBarre b, bool actif) override { boutons[b] = actif; }
    void choisitTypeChauffage(bool plancher) override { plancherChauffant.append(plancher); }
    void redessine() override { ++redessins; }
    void effaceCanevas() override { ++effacements; }
    void masqueParamétrage() override { ++masquages; }
    bool chargeImageFond(const QString& chemin) override
    {
        imagesDemandées << chemin;
        // The base class still does the loading and its result is returned, so recording the path
        // does not alter the outcome.
        return FenêtreDessin::chargeImageFond(chemin);
    }
    void relanceDémarrage() override { ++démarrages; }

    int arrêts = 0, redessins = 0, effacements = 0, masquages = 0, démarrages = 0;
    // Les types de chauffage choisis, dans l'ordre : vrai pour « Plancher chauffant ».
    QList<bool> plancherChauffant;
    QString titre, aide;
    QMap<BoutonBarre, bool> boutons;
    QStringList imagesDemandées;
};

using DialoguesScriptés = DemandeScriptée<QString, DialogueFichier>;

// Lignes d'un fichier (sans fins de ligne), lu en Windows-1252 ou UTF-8.
inline QStringList LignesFichier(const QString& chemin)
{
    QByteArray octets;
    LitFichier(chemin, &octets);
    return DécoupeLignes(DécodeTexteFichier(octets));
}

// No decoding, so a test can check the exact encoding, such as \xe8 for « è », and the CR LF
// endings.
inline QByteArray Octets(const QString& chemin)
{
    QByteArray octets;
    LitFichier(chemin, &octets);
    return octets;
}

} // namespace exemple
