#include "core/fichier_grille.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/format_cellule_fichier.h"
#include "core/lecture_verifiee.h"
#include "core/nombres.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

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

namespace {

// Les lignes d'un fichier, chacune avec sa fin de ligne : une fin de ligne entre guillemets
// (dans un texte) n'en finit pas une.
QList<QByteArray> LignesDuFichier(const QByteArray& octets)
{
    QList<QByteArray> lignes;
    bool entreGuillemets = false;
    qsizetype début = 0;
    for (qsizetype k = 0; k < octets.size(); ++k) {
        const char c = octets[k];
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        else if (c == '\n' && !entreGuillemets) {
            lignes << octets.mid(début, k + 1 - début);
            début = k + 1;
        }
    }
    if (début < octets.size())
        lignes << octets.mid(début);
    return lignes;
}

// Des octets en Windows-1252 simple (sans marque d'ordre, relus en Windows-1252 ou tout en
// ASCII) : leurs lignes peuvent se mêler à d'autres du même codage.
bool EnWindows1252Simple(const QByteArray& octets)
{
    if (octets.startsWith("\xEF\xBB\xBF") || octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF"))
        return false;
    bool windows1252 = false;
    DécodeTexteFichier(octets, &windows1252);
    return windows1252 || std::all_of(octets.cbegin(), octets.cend(), [](char c) { return uchar(c) < 0x80; });
}

// Le nombre de lignes d'un fichier de grille de `lignes` × `colonnes`, et l'indice de la
// première de chacune de ses parties.
struct Disposition {
    int lignes = 0, colonnes = 0;
    qsizetype textes() const { return 1; }
    qsizetype largeurs() const { return 1 + lignes; }
    qsizetype hauteurs() const { return largeurs() + colonnes; }
    qsizetype barres() const { return hauteurs() + lignes; }
    qsizetype formats() const { return barres() + 3; }
    qsizetype format(int ligne, int colonne, int propriété) const
    {
        return formats() + (qsizetype(ligne) * colonnes + colonne) * PropriétésFormatCellule + propriété;
    }
    qsizetype total() const
    {
        return formats() + qsizetype(PropriétésFormatCellule) * colonnes * std::max(lignes - 2, 0);
    }
};

// Pour chaque ligne de `nouvelle`, la ligne de `ancienne` qui lui correspond (−1 : aucune) :
// les lignes pareilles en tête et en queue, puis, entre elles, les lignes de mêmes textes dans
// l'ordre ; ce qui reste entre deux lignes appariées, en même nombre des deux côtés (des
// cellules changées), rang pour rang.
std::vector<int> LignesCorrespondantes(const Grille& ancienne, const Grille& nouvelle)
{
    const int n = nouvelle.lignes(), m = ancienne.lignes();
    std::vector<int> vers(std::size_t(std::max(n, 0)), -1);
    QList<QStringList> a(m), b(n);
    for (int r = 0; r < m; ++r)
        a[r] = ancienne.ligneTextes(r);
    for (int r = 0; r < n; ++r)
        b[r] = nouvelle.ligneTextes(r);
    int tête = 0;
    while (tête < n && tête < m && a[tête] == b[tête]) {
        vers[tête] = tête;
        ++tête;
    }
    int queue = 0;
    while (queue < n - tête && queue < m - tête && a[m - 1 - queue] == b[n - 1 - queue]) {
        vers[n - 1 - queue] = m - 1 - queue;
        ++queue;
    }
    const int na = m - tête - queue, nb = n - tête - queue;
    // Le milieu : la plus longue suite commune quand il est petit, rang pour rang sinon.
    if (qint64(na) * nb <= 4'000'000) {
        std::vector<std::vector<int>> l(std::size_t(na + 1), std::vector<int>(std::size_t(nb + 1), 0));
        for (int i = na - 1; i >= 0; --i)
            for (int j = nb - 1; j >= 0; --j)
                l[i][j] = a[tête + i] == b[tête + j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
        for (int i = 0, j = 0; i < na && j < nb;) {
            if (a[tête + i] == b[tête + j]) {
                vers[tête + j] = tête + i;
                ++i;
                ++j;
            } else if (l[i + 1][j] >= l[i][j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // Entre deux lignes appariées, autant de lignes de chaque côté : rang pour rang.
    int précédenteA = -1, précédenteB = -1;
    for (int j = 0; j <= n; ++j) {
        if (j < n && vers[j] < 0)
            continue;
        const int suivanteA = j < n ? vers[j] : m;
        if (suivanteA - précédenteA == j - précédenteB)
            for (int k = 1; précédenteB + k < j; ++k)
                vers[précédenteB + k] = précédenteA + k;
        précédenteA = suivanteA;
        précédenteB = j;
    }
    return vers;
}

// La propriété `p` de deux formats est-elle la même pour qui relit le fichier ? La taille lue
// entière (la moitié vers le pair) par les lecteurs qui ne gardent pas les décimales (8.25
// devenu 8) est celle du fichier.
bool MêmePropriété(const FormatCellule& ancien, const FormatCellule& nouveau, int p)
{
    switch (p) {
    case 0: return ancien.gras == nouveau.gras;
    case 1: return ancien.alignement == nouveau.alignement;
    case 2: return ancien.couleurFond == nouveau.couleurFond;
    case 3: return ancien.italique == nouveau.italique;
    case 4: return ancien.police == nouveau.police;
    case 5: return ancien.taille == nouveau.taille || double(ArrondiPair(ancien.taille)) == nouveau.taille;
    case 6: return ancien.barré == nouveau.barré;
    case 7: return ancien.souligné == nouveau.souligné;
    case 8: return ancien.couleurTexte == nouveau.couleurTexte;
    case 9: return ancien.styleTexte == nouveau.styleTexte;
    }
    return false;
}

// Les octets `écrits` de la grille, où chaque élément que la grille tient tel que le fichier
// `précédents` le tenait garde les octets de ce fichier : une écriture ne change que ce qui a
// changé.
QByteArray GardeLesOctetsInchangés(const QByteArray& écrits, const Grille& grille, const PlaceFenêtre& place,
                                   const QByteArray& précédents)
{
    if (précédents.isEmpty() || !EnWindows1252Simple(précédents) || !EnWindows1252Simple(écrits))
        return écrits;
    Grille ancienne(0, 0, 0, 0);
    LectureFichierGrille lue;
    if (!LitFichierGrille(précédents, &ancienne, &lue))
        return écrits;
    const QList<QByteArray> anciennes = LignesDuFichier(précédents);
    QList<QByteArray> nouvelles = LignesDuFichier(écrits);
    const Disposition da{ancienne.lignes(), ancienne.colonnes()}, dn{grille.lignes(), grille.colonnes()};
    if (anciennes.size() != da.total() || nouvelles.size() != dn.total())
        return écrits;
    const auto garde = [&](qsizetype nouvelle, qsizetype ancienneLigne) { nouvelles[nouvelle] = anciennes[ancienneLigne]; };

    if (ancienne.lignes() == grille.lignes() && ancienne.colonnes() == grille.colonnes()
        && ancienne.lignesFixes() == grille.lignesFixes() && ancienne.colonnesFixes() == grille.colonnesFixes())
        garde(0, 0);
    const std::vector<int> vers = LignesCorrespondantes(ancienne, grille);
    const bool mêmesColonnes = ancienne.colonnes() == grille.colonnes();
    for (int r = 0; r < grille.lignes(); ++r) {
        const int o = vers[r];
        if (o < 0)
            continue;
        if (ancienne.ligneTextes(o) == grille.ligneTextes(r))
            garde(dn.textes() + r, da.textes() + o);
        if (ancienne.hauteurLigne(o) == grille.hauteurLigne(r))
            garde(dn.hauteurs() + r, da.hauteurs() + o);
        if (!mêmesColonnes || r >= grille.lignes() - 2 || o >= ancienne.lignes() - 2)
            continue;
        for (int c = 0; c < grille.colonnes(); ++c)
            for (int p = 0; p < PropriétésFormatCellule; ++p)
                if (MêmePropriété(ancienne.format(o, c), grille.format(r, c), p))
                    garde(dn.format(r, c, p), da.format(o, c, p));
    }
    for (int c = 0; c < std::min(grille.colonnes(), ancienne.colonnes()); ++c)
        if (ancienne.largeurColonne(c) == grille.largeurColonne(c))
            garde(dn.largeurs() + c, da.largeurs() + c);
    if (ancienne.barresDéfilement == grille.barresDéfilement)
        garde(dn.barres(), da.barres());
    if (lue.place == place)
        garde(dn.barres() + 1, da.barres() + 1);
    if (ancienne.ligneCourante() == grille.ligneCourante() && ancienne.colonneCourante() == grille.colonneCourante())
        garde(dn.barres() + 2, da.barres() + 2);
    return nouvelles.join();
}

} // namespace

bool ÉcritFichierGrille(const Grille& grille, const PlaceFenêtre& place, QByteArray* octets, QString* erreur,
                        const QByteArray& précédents)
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
    *octets = GardeLesOctetsInchangés(e.octets(), grille, place, précédents);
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
    // Le fichier qu'elle remplace : ce qui n'a pas changé y garde ses octets.
    QByteArray précédents;
    if (QFileInfo(chemin).isFile())
        LitFichier(chemin, &précédents);
    QByteArray octets;
    if (!ÉcritFichierGrille(grille, place, &octets, erreur, précédents))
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
