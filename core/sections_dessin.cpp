/*
 * Writes and reads back the elements of a drawing section, one after the other, with nothing in
 * the stream to say which element comes next. The reader must therefore make its calls in the
 * order of the writer's, with the same block bounds. Both sides take the cell format shape from
 * one shared object, so they cannot drift apart. While reading, a section records its place before
 * an element is read, and a failure returns false at once up the chain of calls. The grid
 * functions at the end resize and colour the grids themselves.
 */
#include "core/sections_dessin.h"

#include "core/grille.h"
#include "core/nombres.h"

const FormeFormatCellule& FormeFormatDessin()
{
    // Built once, on the first call; the returned reference stays valid afterwards.
    static const FormeFormatCellule forme = [] {
        FormeFormatCellule f;
        f.tailleSimple = true;
        f.guillemetsÉchappés = true;
        f.alignement16 = true;
        f.couleursSansSigne = true;
        return f;
    }();
    return forme;
}

// --- Écriture ------------------------------------------------------------------------------

void ÉcrivainDessin::texte(const QString& t)
{
    m_e.texteTapé(t).finLigne();
}

void ÉcrivainDessin::entier(qint64 n)
{
    m_e.ligneEntier(n);
}

void ÉcrivainDessin::nombre(double v)
{
    char tampon[TailleTamponNombre];
    m_e.brutAscii(tampon, ÉcritNombreEnTexteExact(v, tampon)).finLigne();
}

void ÉcrivainDessin::simple(float v)
{
    // The float goes to its own conversion: widened to double, 0.1f would be written
    // 0.10000000149011612 instead of 0.1.
    char tampon[TailleTamponNombre];
    m_e.brutAscii(tampon, ÉcritSimpleEnTexteExact(v, tampon)).finLigne();
}

void ÉcrivainDessin::booléen(bool b)
{
    m_e.ligneBooléen(b);
}

void ÉcrivainDessin::vide()
{
    m_e.ligneVide();
}

void ÉcrivainDessin::deuxEntiers(qint64 a, qint64 b)
{
    m_e.entier(a).entier(b).finLigne();
}

void ÉcrivainDessin::valeur(const Valeur& v)
{
    if (v.estNombre())
        nombre(v.nombre());
    else if (v.estTexte())
        texte(v.texte());
    else
        vide();
}

void ÉcrivainDessin::format(const FormatCellule& f)
{
    ÉcritFormatCellule(m_e, f, FormeFormatDessin());
}

void ÉcrivainDessin::grilleFormatée(const Grille& g, bool tailleSurUneLigne)
{
    if (tailleSurUneLigne) {
        deuxEntiers(g.lignes(), g.colonnes());
    } else {
        entier(g.lignes());
        entier(g.colonnes());
    }
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c) {
            format(g.format(l, c));
            texte(g.texte(l, c));
        }
}

void ÉcrivainDessin::textesCellules(const Grille& g, int premièreLigne, int dernièreLigne, int colonnes)
{
    // The last row is included, the column count is not: rows 2 to 4 with 3 columns give 9 texts.
    // No size is written with them.
    for (int l = premièreLigne; l <= dernièreLigne; ++l)
        for (int c = 0; c < colonnes; ++c)
            texte(g.texte(l, c));
}

// --- Lecture -------------------------------------------------------------------------------

LecteurDessin::LecteurDessin(const QString& contenu)
    : LectureVérifiée(contenu, QStringLiteral("Le fichier de dessin"))
{
}

QString LecteurDessin::lieuEnMots() const
{
    // Words are built only when asked for, from the numbers kept by the last `lieu`; with no
    // description set, the place is empty.
    return m_description ? m_description(m_a, m_b, m_c) : QString();
}

bool LecteurDessin::valeur(Valeur* v)
{
    ÉlémentLu e;
    if (!élément(&e))
        return false;
    return valeurLue(e, v);
}

bool LecteurDessin::valeurLue(const ÉlémentLu& e, Valeur* v)
{
    switch (e.genre) {
    case ÉlémentLu::Genre::Vide:
        *v = Valeur();
        return true;
    case ÉlémentLu::Genre::Texte:
        *v = Valeur(e.texteTapé());
        return true;
    case ÉlémentLu::Genre::Nu: {
        double d = 0;
        // A bare element must be a number here, whereas `texteDessin` takes it as text. On failure
        // `*v` is left unchanged.
        if (!EstNombre(e.texte, &d))
            return endommagé(QStringLiteral("%1 n'est ni un nombre ni un texte entre guillemets (« %2 »)")
                                 .arg(quoi(), extrait(e.texte)));
        *v = Valeur(d);
        return true;
    }
    }
    return true;
}

bool LecteurDessin::texteDessin(QString* v)
{
    ÉlémentLu e;
    if (!élément(&e))
        return false;
    *v = e.texteTapé();
    return true;
}

namespace {

// Le texte tapé d'un élément entre guillemets, coupé par `coupe` quand il dépasse
// `longueurMaximale`. Sans « $ », le texte tapé est celui du fichier : il est coupé sur sa vue.
QString TexteBorné(const ÉlémentVu& e, qsizetype longueurMaximale, const LecteurDessin::Coupe& coupe,
                   qsizetype* longueurLue)
{
    *longueurLue = 0;
    if (e.texte.size() <= longueurMaximale)
        return e.lu().texteTapé();
    if (!e.texte.contains(u'$')) {
        *longueurLue = e.texte.size();
        return coupe(e.texte);
    }
    // With « $ » the length in the file can exceed the typed one: 12 characters holding two « $$$
    // » reread as 8, which fit a limit of 10 and are not cut.
    const QString tapé = e.lu().texteTapé();
    if (tapé.size() <= longueurMaximale)
        return tapé;
    *longueurLue = tapé.size();
    return coupe(tapé);
}

} // namespace

bool LecteurDessin::valeurBornée(Valeur* v, qsizetype longueurMaximale, const Coupe& coupe, qsizetype* longueurLue)
{
    *longueurLue = 0;
    ÉlémentVu e;
    if (!élément(&e))
        return false;
    // Only quoted text can be cut; an empty or bare element follows the same path as in `valeur`,
    // and the length stays 0.
    if (e.genre != ÉlémentLu::Genre::Texte)
        return valeurLue(e.lu(), v);
    *v = Valeur(TexteBorné(e, longueurMaximale, coupe, longueurLue));
    return true;
}

bool LecteurDessin::texteBorné(QString* v, qsizetype longueurMaximale, const Coupe& coupe, qsizetype* longueurLue)
{
    *longueurLue = 0;
    ÉlémentVu e;
    if (!élément(&e))
        return false;
    *v = e.genre == ÉlémentLu::Genre::Texte ? TexteBorné(e, longueurMaximale, coupe, longueurLue)
                                            : e.lu().texteTapé();
    return true;
}

bool LecteurDessin::textesCellules(Grille& g, int premièreLigne, int dernièreLigne, int colonnes,
                                   Description description)
{
    for (int r = premièreLigne; r <= dernièreLigne; ++r)
        for (int c = 0; c < colonnes; ++c) {
            // Set before the read, so that a failure names this very cell; cells already read keep
            // their new text.
            lieu(description, r, c);
            QString t;
            if (!texteDessin(&t))
                return false;
            g.fixeTexte(r, c, t);
        }
    return true;
}

bool LecteurDessin::format(FormatCellule* f, Description description, int a, int b)
{
    // The property number goes third, after a and b, and changes the place as the format is read.
    return LitFormatCellule(*this, f, FormeFormatDessin(),
                            [&](int propriété) { lieu(description, a, b, propriété); });
}

// --- Grilles -------------------------------------------------------------------------------

void AgranditGrille(Grille& g, int lignes, int colonnes)
{
    if (g.lignes() < lignes)
        g.fixeLignes(lignes);
    if (g.colonnes() < colonnes)
        g.fixeColonnes(colonnes);
}

void RetailleGrille(Grille& g, int lignes, int colonnes)
{
    // From 10 × 8 to 20 × 2, the grid passes through 10 × 2 and never holds 20 × 8 cells.
    if (colonnes < g.colonnes())
        g.fixeColonnes(colonnes);
    g.fixeLignes(lignes);
    g.fixeColonnes(colonnes);
}

void FixeFondGrille(Grille& grille, Couleur couleur)
{
    grille.couleurFond = couleur;
    // Starts after the fixed rows and columns: in a 3 × 3 grid with one of each, four cells are
    // coloured.
    for (int l = grille.lignesFixes(); l < grille.lignes(); ++l)
        for (int c = grille.colonnesFixes(); c < grille.colonnes(); ++c)
            grille.format(l, c).couleurFond = couleur;
}
