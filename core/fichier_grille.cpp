#include "core/fichier_grille.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/format_cellule_fichier.h"
#include "core/lecture_verifiee.h"
#include "core/nombres.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Lecture d'un fichier de grille : le lieu de l'élément en cours est une section et ses
// indices, mis en mots seulement en cas d'échec.
class LecteurGrille : public LectureVérifiée {
public:
    enum class Section { Taille, LigneTextes, Largeur, Hauteur, Barres, Place, Courante, Format };

    using LectureVérifiée::LectureVérifiée;

    void lieu(Section s, int a = 0, int b = 0, int propriété = 0)
    {
        m_section = s;
        m_a = a;
        m_b = b;
        m_propriété = propriété;
    }

protected:
    QString lieuEnMots() const override
    {
        switch (m_section) {
        case Section::Taille:
            return QStringLiteral("la taille de la grille");
        case Section::LigneTextes:
            return QStringLiteral("la ligne de textes de la ligne %1").arg(m_a);
        case Section::Largeur:
            return QStringLiteral("la largeur de la colonne %1").arg(m_a);
        case Section::Hauteur:
            return QStringLiteral("la hauteur de la ligne %1").arg(m_a);
        case Section::Barres:
            return QStringLiteral("le réglage des barres de défilement");
        case Section::Place:
            return QStringLiteral("la place de la fenêtre");
        case Section::Courante:
            return QStringLiteral("la cellule courante");
        case Section::Format:
            return QStringLiteral("le format de la cellule (ligne %1, colonne %2), %3")
                .arg(QString::number(m_a), QString::number(m_b), NomPropriétéFormat(m_propriété));
        }
        return {};
    }

private:
    Section m_section = Section::Taille;
    int m_a = 0, m_b = 0, m_propriété = 0;
};

// Forme des formats de cellule des fichiers de grille : taille en double, couleurs en
// entiers 32 bits signés, le guillemet d'un nom de police écrit « $$$ » comme dans les
// textes des cellules (sans quoi il finirait l'élément et le nom perdrait sa fin).
const FormeFormatCellule formeGrille = [] {
    FormeFormatCellule f;
    f.guillemetsÉchappés = true;
    return f;
}();

} // namespace

QString LigneTabulée(const QStringList& textes)
{
    QString ligne;
    for (const QString& t : textes) {
        QString texte = TexteVersFichier(t);
        texte.replace(u'\t', u' ');
        ligne += texte;
        ligne += u'\t';
    }
    return ligne;
}

QStringList CellulesLigneTabulée(const QString& ligne, int colonnes, bool* régulière)
{
    const QString l = TexteDepuisFichier(ligne);
    QStringList cellules;
    cellules.reserve(std::max(colonnes, 0));
    qsizetype début = 0;
    int tabulations = 0;
    for (;;) {
        const qsizetype tab = l.indexOf(u'\t', début);
        if (tab < 0)
            break;
        ++tabulations;
        if (cellules.size() < colonnes)
            cellules << l.mid(début, tab - début);
        début = tab + 1;
    }
    while (cellules.size() < colonnes)
        cellules << QString();
    if (régulière)
        *régulière = tabulations == colonnes;
    return cellules;
}

bool ÉcritFichierGrille(const Grille& grille, const PlaceFenêtre& place, QByteArray* octets, QString* erreur)
{
    if (grille.lignes() > MaxLignesFichierGrille || grille.colonnes() > MaxLignesFichierGrille) {
        if (erreur)
            *erreur = QStringLiteral("La grille a %1 lignes et %2 colonnes : son fichier n'en peut tenir que %3 au plus.")
                          .arg(grille.lignes())
                          .arg(grille.colonnes())
                          .arg(MaxLignesFichierGrille);
        return false;
    }
    const int lignes = grille.lignes();
    const int colonnes = grille.colonnes();
    ÉcritureSéquentielle e;
    e.entier(lignes).entier(colonnes).entier(grille.lignesFixes()).entier(grille.colonnesFixes()).finLigne();
    for (int l = 0; l < lignes; ++l)
        e.ligneTexte(LigneTabulée(grille.ligneTextes(l)));
    for (int c = 0; c < colonnes; ++c)
        e.ligneEntier(grille.largeurColonne(c));
    for (int l = 0; l < lignes; ++l)
        e.ligneEntier(grille.hauteurLigne(l));
    e.ligneEntier(grille.barresDéfilement);
    // Les nombres qui se relisent à la même valeur : lire puis réécrire ne change rien.
    for (double v : {place.haut, place.gauche, place.hauteur, place.largeur})
        e.brut(NombreEnTexteExact(v));
    e.finLigne();
    e.entier(grille.colonneCourante()).entier(grille.ligneCourante()).finLigne();
    for (int l = 0; l < lignes - 2; ++l) {
        for (int c = 0; c < colonnes; ++c)
            ÉcritFormatCellule(e, grille.format(l, c), formeGrille); // taille en double
    }
    *octets = e.octets();
    return true;
}

bool LitFichierGrille(const QByteArray& octets, Grille* grille, LectureFichierGrille* lecture, QString* erreur,
                      const OptionsLectureGrille& options)
{
    const QString contenu = DécodeTexteFichier(octets);
    const QString sujet = options.nomFichier.isEmpty()
        ? QStringLiteral("Le fichier de grille")
        : QStringLiteral("Le fichier « %1 »").arg(options.nomFichier);
    LecteurGrille l(contenu, sujet);
    using S = LecteurGrille::Section;
    auto échec = [&]() {
        if (erreur)
            *erreur = l.erreur();
        return false;
    };

    // Taille.
    qint64 taille[4] = {};
    l.lieu(S::Taille);
    for (qint64& n : taille)
        if (!l.entier(&n, 0, MaxLignesFichierGrille))
            return échec();
    const int lignes = int(taille[0]);
    const int colonnes = int(taille[1]);
    const int lignesFixes = int(taille[2]);
    const int colonnesFixes = int(taille[3]);
    if (lignesFixes > lignes || colonnesFixes > colonnes) {
        l.incohérent(QStringLiteral("la grille annonce %1 lignes fixes et %2 colonnes fixes pour %3 lignes et %4 colonnes")
                         .arg(lignesFixes)
                         .arg(colonnesFixes)
                         .arg(lignes)
                         .arg(colonnes));
        return échec();
    }
    // Chaque élément à venir occupe au moins un caractère : des comptes qui en demandent
    // plus que le fichier n'en a sont refusés avant d'allouer quoi que ce soit.
    const qint64 éléments = qint64(lignes) * 2 + colonnes + 1 + 4 + 2
        + 10LL * colonnes * std::max(lignes - 2, 0);
    if (éléments > l.resteÀLire()) {
        l.incohérent(QStringLiteral("sa taille annonce %1 lignes et %2 colonnes, plus que le fichier ne peut en contenir")
                         .arg(lignes)
                         .arg(colonnes));
        return échec();
    }

    Grille g = *grille;
    g.fixeLignes(lignes);
    g.fixeColonnes(colonnes);
    g.fixeLignesFixes(lignesFixes);
    g.fixeColonnesFixes(colonnesFixes);
    LectureFichierGrille lu;

    // Lignes de textes : chacune remplit sa propre ligne.
    QString ligne;
    for (int r = 0; r < lignes; ++r) {
        l.lieu(S::LigneTextes, r);
        if (!l.texteEntreGuillemets(&ligne))
            return échec();
        bool régulière = true;
        const QStringList cellules = CellulesLigneTabulée(ligne, colonnes, &régulière);
        for (int c = 0; c < colonnes; ++c)
            g.fixeTexte(r, c, cellules[c]);
        if (!régulière)
            lu.lignesIrrégulières << r;
        if (options.aprèsLigne)
            options.aprèsLigne(g, r);
    }

    // Largeurs et hauteurs.
    for (int c = 0; c < colonnes; ++c) {
        l.lieu(S::Largeur, c);
        int v = 0;
        if (!l.entier32(&v))
            return échec();
        g.fixeLargeurColonne(c, v);
    }
    for (int r = 0; r < lignes; ++r) {
        l.lieu(S::Hauteur, r);
        int v = 0;
        if (!l.entier32(&v))
            return échec();
        g.fixeHauteurLigne(r, v);
    }

    // Barres de défilement, place de la fenêtre, cellule courante.
    l.lieu(S::Barres);
    if (!l.entier32(&g.barresDéfilement))
        return échec();
    l.lieu(S::Place);
    if (!l.nombre(&lu.place.haut) || !l.nombre(&lu.place.gauche) || !l.nombre(&lu.place.hauteur)
        || !l.nombre(&lu.place.largeur))
        return échec();
    l.lieu(S::Courante);
    int colonneCourante = 0, ligneCourante = 0;
    if (!l.entier32(&colonneCourante) || !l.entier32(&ligneCourante))
        return échec();
    if (lignes > 0 && colonnes > 0)
        g.fixeCellule(std::clamp(ligneCourante, 0, lignes - 1), std::clamp(colonneCourante, 0, colonnes - 1));

    // Formats des lignes 0 à Rows − 3.
    FormeFormatCellule forme = formeGrille;
    forme.tailleEntière = options.tailleEntière;
    for (int r = 0; r < lignes - 2; ++r) {
        for (int c = 0; c < colonnes; ++c) {
            FormatCellule f;
            if (!LitFormatCellule(l, &f, forme, [&](int propriété) { l.lieu(S::Format, r, c, propriété); }))
                return échec();
            g.fixeFormat(r, c, f);
        }
    }

    *grille = std::move(g);
    if (lecture)
        *lecture = std::move(lu);
    return true;
}

bool EnregistreFichierGrille(const QString& chemin, const Grille& grille, const PlaceFenêtre& place, QString* erreur)
{
    QByteArray octets;
    if (!ÉcritFichierGrille(grille, place, &octets, erreur))
        return false;
    return EnregistreFichier(chemin, octets, erreur);
}

bool ChargeFichierGrille(const QString& chemin, Grille* grille, LectureFichierGrille* lecture, QString* erreur,
                         OptionsLectureGrille options)
{
    QByteArray octets;
    if (!LitFichier(chemin, &octets, erreur))
        return false;
    if (options.nomFichier.isEmpty())
        options.nomFichier = QFileInfo(chemin).fileName();
    return LitFichierGrille(octets, grille, lecture, erreur, options);
}
