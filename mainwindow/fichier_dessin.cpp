#include "mainwindow/fichier_dessin.h"

#include "core/cp1252.h"
#include "core/enregistrements.h"
#include "core/fichier_texte.h"
#include "core/format_cellule_fichier.h"
#include "core/lecture_verifiee.h"
#include "core/nombres.h"

#include <algorithm>
#include <limits>

namespace {

using namespace FichierDessin;

// Forme des formats de cellule du dessin : taille en simple précision, alignement 16 bits,
// couleurs avec ou sans signe, guillemets de la police écrits « $$$ ».
const FormeFormatCellule formeDessin = [] {
    FormeFormatCellule f;
    f.tailleSimple = true;
    f.guillemetsÉchappés = true;
    f.alignement16 = true;
    f.couleursSansSigne = true;
    return f;
}();

// --- Écriture ---------------------------------------------------------------------------

class Écrivain {
public:
    void texte(const QString& t) { m_e.ligneTexte(TexteVersFichier(t)); }
    void entier(qint64 n) { m_e.ligneEntier(n); }
    void nombre(double v) { m_e.brut(NombreEnTexteExact(v)).finLigne(); }
    void simple(float v) { m_e.brut(SimpleEnTexteExact(v)).finLigne(); }
    void booléen(bool b) { m_e.ligneBooléen(b); }
    void vide() { m_e.ligneVide(); }
    void deuxEntiers(qint64 a, qint64 b) { m_e.entier(a).entier(b).finLigne(); }
    void valeur(const Valeur& v)
    {
        if (v.estNombre())
            nombre(v.nombre());
        else if (v.estTexte())
            texte(v.texte());
        else
            vide();
    }
    void format(const FormatCellule& f) { ÉcritFormatCellule(m_e, f, formeDessin); }
    const QString& contenu() const { return m_e.contenu(); }

private:
    ÉcritureSéquentielle m_e;
};

void ÉcritObjets(Écrivain& e, const ModèlePlan& p)
{
    for (int k = 1; k <= p.nombreObjets(); ++k) {
        e.valeur(p.ObjetX1[k]);
        e.valeur(p.ObjetY1[k]);
        e.valeur(p.ObjetX2[k]);
        e.valeur(p.ObjetY2[k]);
        e.valeur(p.ObjetCouleur[k]);
        e.valeur(p.ObjetEpaisseur[k]);
        e.valeur(p.ObjetPrimitive[k]);
        e.texte(p.ObjetFamille[k]);
        e.valeur(p.ObjetType[k]);
        e.texte(p.ObjetParoi[k]);
        e.texte(p.ObjetPlancher[k]);
        e.texte(p.ObjetPlafond[k]);
        e.texte(p.ObjetBaies[k]);
        e.texte(p.ObjetPièce[k]);
        e.texte(p.ObjetPièceDonnées[k]);
        e.texte(p.ObjetBoucle[k]);
    }
}

void ÉcritFinDessin(Écrivain& e, const Etude& étude)
{
    const ModèlePlan& p = étude.plan;
    e.entier(p.vue.DéfilementH);
    e.entier(p.vue.DéfilementV);
    for (int i = 0; i < 3; ++i)
        e.texte(étude.paramétrage.distances[i]);
    for (int i = 0; i < 4; ++i)
        e.booléen(étude.paramétrage.matièreTube == i);
    e.entier(p.CompteurPièces);
    e.nombre(p.NombreBoucles);
    e.texte(étude.NombreTypesBaies);
    e.texte(p.CheminImageFond);
    e.vide();
    e.vide();
    e.simple(p.ImageFondX);
    e.simple(p.ImageFondY);
    e.entier(p.ImageFondLargeur);
    e.entier(p.ImageFondHauteur);
}

void ÉcritSite(Écrivain& e, const Etude& étude)
{
    const Grille& g = étude.FeuilleDéperditions();
    for (int l = PremièreLigneSite; l < PremièreLigneSite + LignesSite; ++l)
        for (int c = 0; c < ColonnesSite; ++c)
            e.texte(g.texte(l, c));
}

void ÉcritRecueil(Écrivain& e, const Etude& étude)
{
    const Grille& g = étude.RecueilParois();
    e.entier(g.lignes());
    e.entier(g.colonnes());
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            e.texte(g.texte(l, c));
}

void ÉcritBaies(Écrivain& e, const Etude& étude)
{
    for (int l = 0; l < Etude::LignesBaies; ++l)
        for (int c = 0; c < Etude::ColonnesBaies; ++c)
            e.texte(étude.FeuilleBaiesParoi.texte(l, c));
}

void ÉcritDéfauts(Écrivain& e, const Etude& étude)
{
    for (int l = 1; l <= LignesDéfauts; ++l)
        e.texte(étude.paramétrage.FeuilleValeursParDéfaut.texte(l, 1));
}

// Grille avec formats : taille (sur deux lignes, ou sur une seule séparée d'une virgule),
// puis format et texte de chaque cellule.
void ÉcritGrilleFormatée(Écrivain& e, const Grille& g, bool tailleSurUneLigne)
{
    if (tailleSurUneLigne) {
        e.deuxEntiers(g.lignes(), g.colonnes());
    } else {
        e.entier(g.lignes());
        e.entier(g.colonnes());
    }
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c) {
            e.format(g.format(l, c));
            e.texte(g.texte(l, c));
        }
}

void ÉcritMasques(Écrivain& e, const Etude& étude)
{
    for (int l = 1; l <= HauteursMasques; ++l)
        e.texte(étude.FeuilleMasquesLointains.texte(l, 1));
}

// --- Lecture ----------------------------------------------------------------------------

// Noms des seize lignes d'un objet et des dix-neuf lignes de fin, pour les messages.
const char* const nomsLignesObjet[LignesObjet] = {
    "X1", "Y1", "X2", "Y2", "couleur", "épaisseur", "primitive", "famille", "type",
    "paroi", "plancher", "plafond", "baies", "pièce", "données de pièce", "boucle",
};
const char* const nomsLignesFin[19] = {
    "le défilement horizontal",
    "le défilement vertical",
    "la distance des tubes à une paroi extérieure",
    "la distance des tubes à une paroi intérieure",
    "le rayon de courbure des tubes",
    "la matière de tube 1",
    "la matière de tube 2",
    "la matière de tube 3",
    "la matière de tube 4",
    "le compteur de pièces",
    "le nombre de boucles",
    "le nombre de types de baies",
    "le chemin de l'image de fond",
    "la ligne réservée 14",
    "la ligne réservée 15",
    "la gauche de l'image de fond",
    "le haut de l'image de fond",
    "la largeur de l'image de fond",
    "la hauteur de l'image de fond",
};

// Lecture élément par élément. Le lieu de l'élément en cours n'est mis en mots qu'en cas
// d'échec, pour que la lecture d'un grand dessin ne fabrique pas un texte par élément.
class Lecteur : public LectureVérifiée {
public:
    enum class Section { Zoom, Nombre, Objet, Fin, Site, Recueil, TailleRecueil, Baies, Défauts,
                         Bibliothèque, TailleBibliothèque, Masques, Orientation, Suite };

    explicit Lecteur(const QString& contenu) : LectureVérifiée(contenu, QStringLiteral("Le fichier de dessin")) {}

    void lieu(Section s, int a = 0, int b = 0, int c = 0)
    {
        m_section = s;
        m_a = a;
        m_b = b;
        m_c = c;
    }

    // Une valeur : un nombre nu, un texte entre guillemets ou rien.
    bool valeur(Valeur* v)
    {
        ÉlémentLu e;
        if (!élément(&e))
            return false;
        switch (e.genre) {
        case ÉlémentLu::Genre::Vide:
            *v = Valeur();
            return true;
        case ÉlémentLu::Genre::Texte:
            *v = Valeur(TexteDepuisFichier(e.texte));
            return true;
        case ÉlémentLu::Genre::Nu: {
            double d = 0;
            if (!EstNombre(e.texte, &d))
                return endommagé(QStringLiteral("%1 n'est ni un nombre ni un texte entre guillemets (« %2 »)")
                                     .arg(quoi(), extrait(e.texte)));
            *v = Valeur(d);
            return true;
        }
        }
        return true;
    }

    // Un texte du dessin : entre guillemets, ou nu, ou une ligne vide (texte vide) ; les
    // « $$$ » redeviennent des guillemets.
    bool texteDessin(QString* v)
    {
        if (!texte(v))
            return false;
        *v = TexteDepuisFichier(*v);
        return true;
    }

protected:
    QString lieuEnMots() const override
    {
        switch (m_section) {
        case Section::Zoom:
            return QStringLiteral("le zoom");
        case Section::Nombre:
            return QStringLiteral("le nombre d'objets");
        case Section::Objet:
            return QStringLiteral("la ligne %1 (%2) de l'objet %3")
                .arg(QString::number(m_b + 1), QString::fromUtf8(nomsLignesObjet[m_b]), QString::number(m_a));
        case Section::Fin:
            return QString::fromUtf8(nomsLignesFin[m_a]);
        case Section::Site:
            return QStringLiteral("la cellule (ligne %1, colonne %2) du site").arg(m_a).arg(m_b);
        case Section::TailleRecueil:
            return QStringLiteral("la taille du recueil de parois");
        case Section::Recueil:
            return QStringLiteral("la cellule (ligne %1, colonne %2) du recueil de parois").arg(m_a).arg(m_b);
        case Section::Baies:
            return QStringLiteral("la cellule (ligne %1, colonne %2) de la grille des baies").arg(m_a).arg(m_b);
        case Section::Défauts:
            return QStringLiteral("la valeur par défaut de la ligne %1").arg(m_a);
        case Section::TailleBibliothèque:
            return QStringLiteral("la taille de la bibliothèque de parois du projet");
        case Section::Bibliothèque:
            return QStringLiteral("la cellule (ligne %1, colonne %2) de la bibliothèque de parois du projet, %3")
                .arg(QString::number(m_a), QString::number(m_b),
                     m_c < PropriétésFormatCellule ? NomPropriétéFormat(m_c) : QStringLiteral("texte"));
        case Section::Masques:
            return QStringLiteral("la hauteur de masque lointain de la ligne %1").arg(m_a);
        case Section::Orientation:
            return QStringLiteral("l'orientation du plan");
        case Section::Suite:
            return QStringLiteral("la fin du fichier");
        }
        return {};
    }

private:
    Section m_section = Section::Zoom;
    int m_a = 0, m_b = 0, m_c = 0;
};

using Section = Lecteur::Section;

// La grille a au moins `lignes` lignes et `colonnes` colonnes (elle ne rapetisse pas).
void AgranditGrille(Grille& g, int lignes, int colonnes)
{
    if (g.lignes() < lignes)
        g.fixeLignes(lignes);
    if (g.colonnes() < colonnes)
        g.fixeColonnes(colonnes);
}

// Donne à la grille la taille lue (les lignes, puis les colonnes) ; quand les colonnes
// diminuent, elles le font d'abord, pour ne jamais passer par une grille faite des
// nouvelles lignes et des anciennes colonnes.
void RetailleGrille(Grille& g, int lignes, int colonnes)
{
    if (colonnes < g.colonnes())
        g.fixeColonnes(colonnes);
    g.fixeLignes(lignes);
    g.fixeColonnes(colonnes);
}

bool LitEnTête(Lecteur& l, Etude& étude, int* nombreObjets)
{
    l.lieu(Section::Zoom);
    double zoom = 0;
    if (!l.nombre(&zoom))
        return false;
    l.lieu(Section::Nombre);
    qint16 n = 0;
    if (!l.entier16(&n))
        return false;
    if (n < 0)
        return l.endommagé(QStringLiteral("le nombre d'objets est négatif (%1)").arg(n));
    if (qint64(n) * LignesObjet > l.élémentsPossibles())
        return l.incohérent(QStringLiteral("il annonce %1 objets, plus que le reste du fichier ne peut en tenir")
                                .arg(n));
    if (!étude.plan.dimensionnePourChargement(n))
        return l.incohérent(QStringLiteral("il annonce %1 objets, plus qu'un plan ne peut en tenir").arg(n));
    étude.plan.vue.fixeZoom(zoom);
    *nombreObjets = n;
    return true;
}

bool LitObjets(Lecteur& l, ModèlePlan& p, int n)
{
    for (int k = 1; k <= n; ++k) {
        QList<Valeur>* valeurs[] = {&p.ObjetX1, &p.ObjetY1, &p.ObjetX2, &p.ObjetY2,
                                    &p.ObjetCouleur, &p.ObjetEpaisseur, &p.ObjetPrimitive};
        int ligne = 0;
        for (QList<Valeur>* t : valeurs) {
            l.lieu(Section::Objet, k, ligne++);
            if (!l.valeur(&(*t)[k]))
                return false;
        }
        l.lieu(Section::Objet, k, ligne++);
        if (!l.texteDessin(&p.ObjetFamille[k]))
            return false;
        l.lieu(Section::Objet, k, ligne++);
        if (!l.valeur(&p.ObjetType[k]))
            return false;
        QStringList* textes[] = {&p.ObjetParoi, &p.ObjetPlancher, &p.ObjetPlafond, &p.ObjetBaies,
                                 &p.ObjetPièce, &p.ObjetPièceDonnées, &p.ObjetBoucle};
        for (QStringList* t : textes) {
            l.lieu(Section::Objet, k, ligne++);
            if (!l.texteDessin(&(*t)[k]))
                return false;
        }
    }
    return true;
}

bool LitFinDessin(Lecteur& l, Etude& étude)
{
    ModèlePlan& p = étude.plan;
    qint16 hs = 0, vs = 0;
    l.lieu(Section::Fin, 0);
    if (!l.entier16(&hs))
        return false;
    l.lieu(Section::Fin, 1);
    if (!l.entier16(&vs))
        return false;
    // Les barres de défilement ne prennent que les valeurs de leur course.
    p.vue.DéfilementH = qint16(std::clamp<int>(hs, VuePlan::DéfilementHMax, VuePlan::DéfilementHMin));
    p.vue.DéfilementV = qint16(std::clamp<int>(vs, VuePlan::DéfilementVMax, VuePlan::DéfilementVMin));
    for (int i = 0; i < 3; ++i) {
        l.lieu(Section::Fin, 2 + i);
        if (!l.texteDessin(&étude.paramétrage.distances[i]))
            return false;
    }
    // Boutons d'option : chaque bouton mis à vrai devient le choix.
    int matière = -1;
    for (int i = 0; i < 4; ++i) {
        l.lieu(Section::Fin, 5 + i);
        bool b = false;
        if (!l.booléen(&b))
            return false;
        if (b)
            matière = i;
    }
    if (matière >= 0)
        étude.paramétrage.matièreTube = matière;
    l.lieu(Section::Fin, 9);
    if (!l.entier16(&p.CompteurPièces))
        return false;
    l.lieu(Section::Fin, 10);
    Valeur boucles;
    if (!l.valeur(&boucles))
        return false;
    if (boucles.estTexte() && !EstNombre(boucles.texte()))
        return l.endommagé(QStringLiteral("%1 n'est pas un nombre (« %2 »)").arg(l.quoi(), boucles.texte()));
    p.NombreBoucles = boucles.nombre();
    l.lieu(Section::Fin, 11);
    if (!l.texteDessin(&étude.NombreTypesBaies))
        return false;
    l.lieu(Section::Fin, 12);
    if (!l.texteDessin(&p.CheminImageFond))
        return false;
    // Deux lignes écrites vides ; n'importe quel élément y est accepté.
    for (int i = 13; i <= 14; ++i) {
        l.lieu(Section::Fin, i);
        ÉlémentLu ignoré;
        if (!l.élément(&ignoré))
            return false;
    }
    l.lieu(Section::Fin, 15);
    if (!l.simple(&p.ImageFondX))
        return false;
    l.lieu(Section::Fin, 16);
    if (!l.simple(&p.ImageFondY))
        return false;
    l.lieu(Section::Fin, 17);
    if (!l.entier16(&p.ImageFondLargeur))
        return false;
    l.lieu(Section::Fin, 18);
    return l.entier16(&p.ImageFondHauteur);
}

bool LitSite(Lecteur& l, Etude& étude)
{
    Grille& g = étude.FeuilleDéperditions();
    AgranditGrille(g, PremièreLigneSite + LignesSite, ColonnesSite);
    for (int r = PremièreLigneSite; r < PremièreLigneSite + LignesSite; ++r)
        for (int c = 0; c < ColonnesSite; ++c) {
            l.lieu(Section::Site, r, c);
            QString t;
            if (!l.texteDessin(&t))
                return false;
            g.fixeTexte(r, c, t);
        }
    return true;
}

// Place une ligne du recueil des parois dans les listes qui en viennent, selon sa nature.
void RangeParoiDuRecueil(Etude& étude, const QString& nature, const QString& désignation, const QString& u)
{
    const QString entrée = QStringLiteral("%1, (%2 W/m².K)").arg(désignation, u);
    if (nature == u"Mur Ext." || nature == u"Mur Int.") {
        étude.typesParoi.ajoute(entrée);
    } else if (nature == u"Fen. Porte et Porte-fen.") {
        if (étude.CompteurTypesBaies < std::numeric_limits<qint16>::max())
            ++étude.CompteurTypesBaies;
        étude.FeuilleBaiesParoi.fixeTexte(étude.CompteurTypesBaies, 0, entrée);
    } else if (nature.left(5) == u"Plan.") {
        étude.catégoriesPlancher.ajoute(entrée);
    } else if (nature.left(5) == u"Plaf.") {
        étude.catégoriesPlafond.ajoute(entrée);
    }
}

bool LitRecueil(Lecteur& l, Etude& étude)
{
    Grille& g = étude.RecueilParois();
    l.lieu(Section::TailleRecueil);
    int lignes = 0, colonnes = 0;
    if (!l.entier32(&lignes) || !l.entier32(&colonnes))
        return false;
    if (lignes < 0 || colonnes < 0)
        return l.incohérent(QStringLiteral("la taille du recueil de parois est négative (%1 × %2)")
                                .arg(lignes).arg(colonnes));
    const qint64 possibles = l.élémentsPossibles();
    if (lignes > possibles || colonnes > possibles || qint64(lignes) * colonnes > possibles)
        return l.incohérent(QStringLiteral("il annonce un recueil de parois de %1 × %2 cellules, plus que le "
                                           "reste du fichier ne peut en tenir")
                                .arg(lignes).arg(colonnes));
    // Préparation : cellules vidées, colonnes 0 et 3 cachées, fond et sélection dans la
    // couleur de l'interface.
    g.videTextes();
    RetailleGrille(g, lignes, colonnes);
    g.fixeLargeurColonne(0, 0);
    g.fixeLargeurColonne(3, 0);
    const Couleur interface = étude.plan.communs.couleurInterface();
    FixeFondGrille(g, interface);
    g.couleurSélection = interface;
    étude.typesParoi.vide();
    étude.catégoriesPlancher.vide();
    étude.catégoriesPlafond.vide();
    étude.CompteurTypesBaies = 0;
    for (int r = 0; r < lignes; ++r) {
        QString nature, désignation;
        for (int c = 0; c < colonnes; ++c) {
            l.lieu(Section::Recueil, r, c);
            QString t;
            if (!l.texteDessin(&t))
                return false;
            g.fixeTexte(r, c, t);
            if (c == 0)
                nature = t;
            else if (c == 1)
                désignation = t;
            else if (c == 2)
                RangeParoiDuRecueil(étude, nature, désignation, t);
        }
    }
    return true;
}

bool LitBaies(Lecteur& l, Etude& étude)
{
    Grille& g = étude.FeuilleBaiesParoi;
    if (g.lignes() != Etude::LignesBaies || g.colonnes() != Etude::ColonnesBaies)
        RetailleGrille(g, Etude::LignesBaies, Etude::ColonnesBaies);
    for (int r = 0; r < Etude::LignesBaies; ++r)
        for (int c = 0; c < Etude::ColonnesBaies; ++c) {
            l.lieu(Section::Baies, r, c);
            QString t;
            if (!l.texteDessin(&t))
                return false;
            g.fixeTexte(r, c, t);
        }
    return true;
}

bool LitDéfauts(Lecteur& l, Etude& étude)
{
    Grille& g = étude.paramétrage.FeuilleValeursParDéfaut;
    AgranditGrille(g, LignesDéfauts + 1, 2);
    for (int r = 1; r <= LignesDéfauts; ++r) {
        l.lieu(Section::Défauts, r);
        QString t;
        if (!l.texteDessin(&t))
            return false;
        g.fixeTexte(r, 1, t);
    }
    return true;
}

bool LitBibliothèque(Lecteur& l, Etude& étude)
{
    Grille& g = étude.FeuilleParoisProjet();
    const qint64 possibles = l.élémentsPossibles();
    qint64 lignes = 0, colonnes = 0;
    l.lieu(Section::TailleBibliothèque);
    if (!l.entierDeTête(&lignes, 0, std::numeric_limits<qint32>::max())
        || !l.entierDeTête(&colonnes, 0, std::numeric_limits<qint32>::max()))
        return false;
    if (lignes > possibles || colonnes > possibles || lignes * colonnes * (PropriétésFormatCellule + 1) > possibles)
        return l.incohérent(QStringLiteral("il annonce une bibliothèque de parois du projet de %1 × %2 "
                                           "cellules, plus que le reste du fichier ne peut en tenir")
                                .arg(lignes).arg(colonnes));
    RetailleGrille(g, int(lignes), int(colonnes));
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < colonnes; ++c) {
            FormatCellule f;
            if (!LitFormatCellule(l, &f, formeDessin,
                                  [&](int propriété) { l.lieu(Section::Bibliothèque, r, c, propriété); }))
                return false;
            l.lieu(Section::Bibliothèque, r, c, PropriétésFormatCellule); // le texte
            QString t;
            if (!l.texteDessin(&t))
                return false;
            g.fixeCellule(r, c);
            g.fixeFormat(r, c, f);
            g.fixeTexte(r, c, t);
        }
    return true;
}

bool LitMasques(Lecteur& l, Etude& étude)
{
    DimensionneMasquesLointains(étude);
    for (int r = 1; r <= HauteursMasques; ++r) {
        l.lieu(Section::Masques, r);
        QString t;
        if (!l.texteDessin(&t))
            return false;
        étude.FeuilleMasquesLointains.fixeTexte(r, 1, t);
    }
    return true;
}

bool LitOrientation(Lecteur& l, Etude& étude)
{
    l.lieu(Section::Orientation);
    qint64 v = 0;
    if (!l.entierDeTête(&v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()))
        return false;
    // Un fichier coupé au milieu de sa dernière ligne donnerait un nombre tronqué.
    if (!l.finDeLigneLue())
        return l.incohérent(QStringLiteral("sa dernière ligne, l'orientation du plan, est coupée"));
    étude.orientation = qint16(std::clamp<qint64>(v, OrientationMin, OrientationMax));
    l.lieu(Section::Suite);
    l.marqueDébut();
    if (!l.resteBlanc())
        return l.endommagé(QStringLiteral("des données suivent l'orientation du plan, la dernière ligne d'un "
                                          "dessin"));
    return true;
}

} // namespace

void FixeFondGrille(Grille& grille, Couleur couleur)
{
    grille.couleurFond = couleur;
    for (int l = grille.lignesFixes(); l < grille.lignes(); ++l)
        for (int c = grille.colonnesFixes(); c < grille.colonnes(); ++c)
            grille.format(l, c).couleurFond = couleur;
}

QString ContenuFichierDessin(const Etude& étude, VarianteDessin variante)
{
    Écrivain e;
    const ModèlePlan& p = étude.plan;
    e.nombre(p.vue.Zoom());
    if (variante == VarianteDessin::SauvegardeAutomatique)
        e.entier(p.ObjetSélectionné);
    e.entier(p.nombreObjets());
    ÉcritObjets(e, p);
    ÉcritFinDessin(e, étude);
    ÉcritSite(e, étude);
    ÉcritRecueil(e, étude);
    switch (variante) {
    case VarianteDessin::Dessin:
        ÉcritBaies(e, étude);
        ÉcritDéfauts(e, étude);
        ÉcritGrilleFormatée(e, étude.FeuilleParoisProjet(), false);
        ÉcritMasques(e, étude);
        e.entier(étude.orientation);
        break;
    case VarianteDessin::SauvegardeAutomatique:
        ÉcritDéfauts(e, étude);
        ÉcritGrilleFormatée(e, étude.FeuillePontsChoisis, false);
        ÉcritGrilleFormatée(e, étude.FeuilleParoisProjet(), true);
        break;
    case VarianteDessin::Transfert:
        ÉcritDéfauts(e, étude);
        ÉcritMasques(e, étude);
        e.entier(étude.orientation);
        ÉcritGrilleFormatée(e, étude.FeuilleParoisProjet(), true);
        break;
    }
    return e.contenu();
}

QByteArray ÉcritFichierDessin(const Etude& étude, VarianteDessin variante)
{
    return EnWindows1252(ContenuFichierDessin(étude, variante));
}

bool LitFichierDessin(const QByteArray& octets, Etude& étude, QString* erreur)
{
    const QString contenu = DécodeTexteFichier(octets);
    if (contenu.trimmed().isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier de dessin est vide.");
        return false;
    }
    // Tout est lu dans une copie : l'étude n'est remplacée qu'après une lecture complète.
    Etude lue = étude;
    Lecteur l(contenu);
    int n = 0;
    const bool ok = LitEnTête(l, lue, &n) && LitObjets(l, lue.plan, n) && LitFinDessin(l, lue)
        && LitSite(l, lue) && LitRecueil(l, lue) && LitBaies(l, lue) && LitDéfauts(l, lue)
        && LitBibliothèque(l, lue) && LitMasques(l, lue) && LitOrientation(l, lue);
    if (!ok) {
        if (erreur)
            *erreur = l.erreur();
        return false;
    }
    étude = std::move(lue);
    return true;
}

void DimensionneMasquesLointains(Etude& étude)
{
    Grille& g = étude.FeuilleMasquesLointains;
    if (g.lignes() != HauteursMasques + 1)
        g.fixeLignes(HauteursMasques + 1);
    if (g.colonnes() != 2)
        g.fixeColonnes(2);
}

QString CheminRésuméPièces(const QString& cheminDessin)
{
    return cheminDessin.left(std::max<qsizetype>(cheminDessin.size() - 3, 0)) + QStringLiteral("Pc1");
}

QByteArray ÉcritRésuméPièces(const ModèlePlan& plan)
{
    ÉcritureSéquentielle e;
    for (int k = 1; k <= plan.nombreObjets(); ++k) {
        const QString& pièce = plan.ObjetPièce[k];
        if (pièce.isEmpty())
            continue;
        QString pertes = Partie(plan.ObjetPièceDonnées[k], 1).value_or(QString());
        pertes.remove(EspaceInsécable);
        e.ligneTexte(TexteVersFichier(Champ(pièce, 3).value_or(QString())));
        e.ligneTexte(TexteVersFichier(Champ(pièce, 5).value_or(QString())));
        e.ligneTexte(TexteVersFichier(pertes));
    }
    return e.octets();
}
