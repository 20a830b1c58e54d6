#include "core/fichier_grille.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString guillemetFichier = QStringLiteral("$$$");

// Les dix propriétés d'un format de cellule, dans l'ordre du fichier.
const char* const nomsPropriétés[10] = {
    "gras", "alignement", "couleur de fond", "italique", "police",
    "taille", "barré", "souligné", "couleur du texte", "style du texte",
};

// Lecture élément par élément avec un message précis en cas d'échec. Le lieu de
// l'élément en cours (section et indices) n'est mis en mots qu'en cas d'échec.
class Lecteur {
public:
    enum class Section { Taille, LigneTextes, Largeur, Hauteur, Barres, Place, Courante, Format };

    Lecteur(const QString& contenu, QString sujet)
        : m_contenu(contenu), m_lecture(contenu), m_sujet(std::move(sujet))
    {
    }

    void lieu(Section s, int a = 0, int b = 0, int propriété = 0)
    {
        m_section = s;
        m_a = a;
        m_b = b;
        m_propriété = propriété;
    }

    qsizetype resteÀLire() const { return m_lecture.taille() - m_lecture.position(); }

    bool élément(ElementLu* e)
    {
        m_débutElément = m_lecture.position();
        if (!m_lecture.élément(e))
            return incomplet();
        return true;
    }

    // Un nombre entier (le nombre lu est arrondi, la moitié vers le pair) dans [min, max].
    bool entier(qint64* v, qint64 min, qint64 max)
    {
        ElementLu e;
        if (!élément(&e))
            return false;
        double d = 0;
        if (!EstNombre(e.texte, &d) || !std::isfinite(d))
            return pasUnNombre(e.texte);
        const qint64 n = ArrondiPair(d);
        if (n < min || n > max)
            return endommagé(QStringLiteral("%1 vaut %2, hors des bornes permises (%3 à %4)")
                                 .arg(quoi(), QString::number(n), QString::number(min), QString::number(max)));
        *v = n;
        return true;
    }

    bool entier32(int* v)
    {
        qint64 n = 0;
        if (!entier(&n, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
            return false;
        *v = int(n);
        return true;
    }

    bool décimal(double* v)
    {
        ElementLu e;
        if (!élément(&e))
            return false;
        if (!EstNombre(e.texte, v) || !std::isfinite(*v))
            return pasUnNombre(e.texte);
        return true;
    }

    bool booléen(bool* v)
    {
        ElementLu e;
        if (!élément(&e))
            return false;
        const QString t = e.texte.trimmed();
        const bool reconnu = e.estBooléen() || EstNombre(t)
            || t.compare(u"True", Qt::CaseInsensitive) == 0 || t.compare(u"False", Qt::CaseInsensitive) == 0
            || t.compare(u"Vrai", Qt::CaseInsensitive) == 0 || t.compare(u"Faux", Qt::CaseInsensitive) == 0
            || t.compare(u"#TRUE#", Qt::CaseInsensitive) == 0 || t.compare(u"#FALSE#", Qt::CaseInsensitive) == 0;
        if (!reconnu)
            return endommagé(QStringLiteral("%1 n'est pas un booléen (« %2 »)").arg(quoi(), extrait(e.texte)));
        *v = e.booléen();
        return true;
    }

    bool texte(QString* v)
    {
        ElementLu e;
        if (!élément(&e))
            return false;
        *v = e.texte;
        return true;
    }

    // Un texte qui doit être entre guillemets (une ligne de textes).
    bool texteEntreGuillemets(QString* v)
    {
        ElementLu e;
        if (!élément(&e))
            return false;
        if (!e.estTexte())
            return endommagé(QStringLiteral("%1 n'est pas un texte entre guillemets (« %2 »)")
                                 .arg(quoi(), extrait(e.texte)));
        *v = e.texte;
        return true;
    }

    bool endommagé(const QString& détail)
    {
        m_erreur = QStringLiteral("%1 est endommagé : %2 (ligne %3 du fichier).")
                       .arg(m_sujet, détail, QString::number(ligneFichier()));
        return false;
    }

    // Échec sans élément en cause (la taille annoncée, par exemple).
    bool incohérent(const QString& détail)
    {
        m_erreur = QStringLiteral("%1 est endommagé : %2.").arg(m_sujet, détail);
        return false;
    }

    const QString& erreur() const { return m_erreur; }

private:
    bool incomplet()
    {
        m_erreur = QStringLiteral("%1 est incomplet : il s'arrête avant %2.").arg(m_sujet, quoi());
        return false;
    }

    bool pasUnNombre(const QString& t)
    {
        return endommagé(QStringLiteral("%1 n'est pas un nombre (« %2 »)").arg(quoi(), extrait(t)));
    }

    static QString extrait(const QString& t)
    {
        return t.size() <= 40 ? t : t.left(40) + QStringLiteral("…");
    }

    // Numéro (depuis 1) de la ligne du fichier où commence l'élément en cours.
    int ligneFichier() const
    {
        int n = 1;
        for (qsizetype i = 0; i < m_débutElément && i < m_contenu.size(); ++i) {
            const QChar c = m_contenu.at(i);
            if (c == u'\n' || (c == u'\r' && (i + 1 >= m_contenu.size() || m_contenu.at(i + 1) != u'\n')))
                ++n;
        }
        return n;
    }

    QString quoi() const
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
                .arg(QString::number(m_a), QString::number(m_b), QString::fromUtf8(nomsPropriétés[m_propriété]));
        }
        return {};
    }

    const QString& m_contenu;
    LectureSequentielle m_lecture;
    QString m_sujet;
    QString m_erreur;
    qsizetype m_débutElément = 0;
    Section m_section = Section::Taille;
    int m_a = 0, m_b = 0, m_propriété = 0;
};

} // namespace

QString LigneTabulée(const QStringList& textes)
{
    QString ligne;
    for (const QString& t : textes) {
        QString texte = t;
        texte.replace(u'"', guillemetFichier);
        texte.replace(u'\t', u' ');
        ligne += texte;
        ligne += u'\t';
    }
    return ligne;
}

QStringList CellulesLigneTabulée(const QString& ligne, int colonnes, bool* régulière)
{
    QString l = ligne;
    l.replace(guillemetFichier, QStringLiteral("\""));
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

bool EcritFichierGrille(const Grille& grille, const PlaceFenêtre& place, QByteArray* octets, QString* erreur)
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
    EcritureSequentielle e;
    e.entier(lignes).entier(colonnes).entier(grille.lignesFixes()).entier(grille.colonnesFixes()).finLigne();
    for (int l = 0; l < lignes; ++l)
        e.ligneTexte(LigneTabulée(grille.ligneTextes(l)));
    for (int c = 0; c < colonnes; ++c)
        e.ligneEntier(grille.largeurColonne(c));
    for (int l = 0; l < lignes; ++l)
        e.ligneEntier(grille.hauteurLigne(l));
    e.ligneEntier(grille.barresDéfilement);
    e.nombre(place.haut).nombre(place.gauche).nombre(place.hauteur).nombre(place.largeur).finLigne();
    e.entier(grille.colonneCourante()).entier(grille.ligneCourante()).finLigne();
    for (int l = 0; l < lignes - 2; ++l) {
        for (int c = 0; c < colonnes; ++c) {
            const FormatCellule& f = grille.format(l, c);
            e.ligneBooléen(f.gras);
            e.ligneEntier(f.alignement);
            e.ligneEntier(f.couleurFond);
            e.ligneBooléen(f.italique);
            e.ligneTexte(f.police);
            e.ligneNombre(f.taille);
            e.ligneBooléen(f.barré);
            e.ligneBooléen(f.souligné);
            e.ligneEntier(f.couleurTexte);
            e.ligneEntier(f.styleTexte);
        }
    }
    *octets = e.octets();
    return true;
}

bool LitFichierGrille(const QByteArray& octets, Grille* grille, LectureFichierGrille* lecture, QString* erreur,
                      const OptionsLectureGrille& options)
{
    const QString contenu = DecodeTexteFichier(octets);
    const QString sujet = options.nomFichier.isEmpty()
        ? QStringLiteral("Le fichier de grille")
        : QStringLiteral("Le fichier « %1 »").arg(options.nomFichier);
    Lecteur l(contenu, sujet);
    using S = Lecteur::Section;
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
    if (!l.décimal(&lu.place.haut) || !l.décimal(&lu.place.gauche) || !l.décimal(&lu.place.hauteur)
        || !l.décimal(&lu.place.largeur))
        return échec();
    l.lieu(S::Courante);
    int colonneCourante = 0, ligneCourante = 0;
    if (!l.entier32(&colonneCourante) || !l.entier32(&ligneCourante))
        return échec();
    if (lignes > 0 && colonnes > 0)
        g.fixeCellule(std::clamp(ligneCourante, 0, lignes - 1), std::clamp(colonneCourante, 0, colonnes - 1));

    // Formats des lignes 0 à Rows − 3.
    for (int r = 0; r < lignes - 2; ++r) {
        for (int c = 0; c < colonnes; ++c) {
            FormatCellule f;
            bool ok = true;
            l.lieu(S::Format, r, c, 0);
            ok = ok && l.booléen(&f.gras);
            l.lieu(S::Format, r, c, 1);
            ok = ok && l.entier32(&f.alignement);
            l.lieu(S::Format, r, c, 2);
            ok = ok && l.entier32(&f.couleurFond);
            l.lieu(S::Format, r, c, 3);
            ok = ok && l.booléen(&f.italique);
            l.lieu(S::Format, r, c, 4);
            ok = ok && l.texte(&f.police);
            l.lieu(S::Format, r, c, 5);
            ok = ok && l.décimal(&f.taille);
            l.lieu(S::Format, r, c, 6);
            ok = ok && l.booléen(&f.barré);
            l.lieu(S::Format, r, c, 7);
            ok = ok && l.booléen(&f.souligné);
            l.lieu(S::Format, r, c, 8);
            ok = ok && l.entier32(&f.couleurTexte);
            l.lieu(S::Format, r, c, 9);
            ok = ok && l.entier32(&f.styleTexte);
            if (!ok)
                return échec();
            if (options.tailleEntière)
                f.taille = double(ArrondiPair(f.taille));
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
    if (!EcritFichierGrille(grille, place, &octets, erreur))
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
