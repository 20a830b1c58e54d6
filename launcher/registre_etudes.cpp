#include "launcher/registre_etudes.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "launcher/recherche_flechee.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

const QStringList EnTêtes = {QStringLiteral("Référence"), QStringLiteral("Client"), QStringLiteral("Affaire"),
                             QStringLiteral("Mission"), QStringLiteral("Date")};
constexpr int LargeursColonnes[RegistreÉtudes::Colonnes] = {980, 1880, 3880, 1430, 780};

// Un caractère de contrôle : ceux de l'ASCII, DEL et ceux qui le suivent (U+0080 à U+009F).
bool Contrôle(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// Un texte du registre tient sur sa ligne : chaque étude s'écrit en cinq lignes, une par
// texte, et un autre lecteur du fichier le lit ligne à ligne. Un saut de ligne dans un texte
// (d'un fichier retouché à la main) devient un blanc, à la lecture comme à l'écriture : le
// fichier réécrit se relit comme il a été lu. Une tabulation aussi, et à l'écriture tout
// autre caractère de contrôle, que la lecture refuserait.
QString SurUneLigne(const QString& texte)
{
    qsizetype i = 0;
    while (i < texte.size() && !Contrôle(texte.at(i)))
        ++i;
    if (i == texte.size())
        return texte;
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : t)
        if (Contrôle(c))
            c = u' ';
    return t;
}

// Lecture d'un registre, texte par texte, avec le lecteur des fichiers de la suite, et ce
// qu'il faut voir autour de chaque texte pour savoir que tout le fichier s'est lu.
class LectureRegistre {
public:
    explicit LectureRegistre(const QString& contenu) : m_contenu(contenu), m_lecture(contenu) {}

    // Plus de texte à lire : la fin du contenu, ou des lignes vides jusqu'à elle.
    bool fin()
    {
        for (qsizetype i = m_lecture.position(); i < m_contenu.size(); ++i)
            if (!Blanc(m_contenu.at(i)) && m_contenu.at(i) != u'\r' && m_contenu.at(i) != u'\n')
                return false;
        return true;
    }

    // Le texte suivant ; faux, avec le défaut dans `défaut`, quand il ne se lit pas en
    // entier.
    bool texte(QString* texte, QString* défaut)
    {
        const QString& t = m_contenu;
        const qsizetype n = t.size();
        qsizetype début = m_lecture.position();
        while (début < n && Blanc(t.at(début)))
            ++début;
        const int ligne = ligneEn(début);
        m_ligneDernierTexte = ligne;
        if (début == n || t.at(début) == u'\r' || t.at(début) == u'\n') {
            *défaut = QStringLiteral("ligne %1 : la ligne est vide, alors qu'un texte entre guillemets était "
                                     "attendu (\"\" pour un texte vide)")
                          .arg(ligne);
            return false;
        }
        if (t.at(début) != u'"') {
            *défaut = QStringLiteral("ligne %1 : un texte entre guillemets était attendu, et la ligne ne commence "
                                     "pas par un guillemet")
                          .arg(ligne);
            return false;
        }
        const qsizetype fermeture = t.indexOf(u'"', début + 1);
        if (fermeture < 0) {
            *défaut = QStringLiteral("ligne %1 : le guillemet qui ouvre le texte n'est jamais fermé (un guillemet "
                                     "fermant était attendu avant la fin du fichier)")
                          .arg(ligne);
            return false;
        }
        // Ce qui suit le guillemet fermant : des blancs, puis la fin de la ligne ou du fichier.
        qsizetype suite = fermeture + 1;
        while (suite < n && Blanc(t.at(suite)))
            ++suite;
        if (suite < n && t.at(suite) != u'\r' && t.at(suite) != u'\n') {
            const int ligneFermeture = ligneEn(fermeture);
            if (ligneFermeture == ligne)
                *défaut = QStringLiteral("ligne %1 : la fin de la ligne était attendue après le guillemet qui "
                                         "ferme le texte")
                              .arg(ligne);
            else
                *défaut = QStringLiteral("ligne %1 : un guillemet fermant était attendu à la fin du texte ; sans "
                                         "lui, le texte se poursuivrait jusqu'au guillemet de la ligne %2, que "
                                         "d'autres caractères suivent")
                              .arg(ligne)
                              .arg(ligneFermeture);
            return false;
        }
        // Entre les guillemets : aucun caractère de contrôle hors des sauts de ligne et des
        // tabulations (un fichier qui n'est pas du texte en est plein), et pas trop de
        // caractères. Un texte de plus de trois fois la longueur permise entre ses
        // guillemets la dépasse relu (un guillemet, écrit « $$$ », est ce qui raccourcit le
        // plus à la relecture) : il est refusé sans être copié.
        const qsizetype longueur = fermeture - début - 1;
        const auto tropLong = [&] {
            *défaut = QStringLiteral("ligne %1 : le texte est trop long (%2 caractères entre ses guillemets) ; une "
                                     "case du registre en admet au plus %3")
                          .arg(ligne)
                          .arg(MilliersGroupés(QString::number(longueur)))
                          .arg(MilliersGroupés(QString::number(RegistreÉtudes::LongueurMaxTexte)));
            return false;
        };
        if (longueur > 3 * qsizetype(RegistreÉtudes::LongueurMaxTexte))
            return tropLong();
        for (qsizetype i = début + 1; i < fermeture; ++i) {
            const QChar c = t.at(i);
            if (Contrôle(c) && c != u'\r' && c != u'\n' && c != u'\t') {
                *défaut = QStringLiteral("ligne %1 : un caractère de contrôle (code %2) dans le texte ; un registre "
                                         "des études ne tient que du texte (ce fichier n'en est peut-être pas un)")
                              .arg(ligneEn(i))
                              .arg(c.unicode());
                return false;
            }
        }
        ÉlémentLu e;
        m_lecture.élément(&e);
        *texte = SurUneLigne(TexteDepuisFichierFidèle(e.texte));
        if (texte->size() > RegistreÉtudes::LongueurMaxTexte)
            return tropLong();
        return true;
    }

    // Le numéro de la ligne (à partir de 1) de la position `position` du contenu, pour des
    // positions croissantes.
    int ligneEn(qsizetype position)
    {
        for (; m_compté < position; ++m_compté) {
            const QChar c = m_contenu.at(m_compté);
            if (c == u'\n' || (c == u'\r' && (m_compté + 1 == m_contenu.size() || m_contenu.at(m_compté + 1) != u'\n')))
                ++m_ligne;
        }
        return m_ligne;
    }

    // La ligne où commence le dernier texte lu.
    int ligneDernierTexte() const { return m_ligneDernierTexte; }

private:
    static bool Blanc(QChar c) { return c == u' ' || c == u'\t'; }

    const QString& m_contenu;
    LectureSéquentielle m_lecture;
    qsizetype m_compté = 0;
    int m_ligne = 1;
    int m_ligneDernierTexte = 1;
};

} // namespace

bool RegistreÉtudes::Blanche(const QStringList& textes)
{
    for (QString t : textes)
        if (!t.remove(u' ').isEmpty())
            return false;
    return true;
}

RegistreÉtudes::RegistreÉtudes()
    : m_grille(LignesDépart, Colonnes, 1, 0)
{
    for (int c = 0; c < Colonnes; ++c) {
        m_grille.fixeTexte(0, c, EnTêtes[c]);
        FormatCellule& f = m_grille.format(0, c);
        f.gras = true;
        f.alignement = AlignementCellule::CentreBas;
        m_grille.fixeLargeurColonne(c, LargeursColonnes[c]);
    }
    m_grille.fixeCellule(1, 0);
    m_souches.resize(LignesDépart - 1);
}

bool RegistreÉtudes::LitÉtudes(const QString& contenu, QList<QStringList>* études, QString* défaut)
{
    études->clear();
    LectureRegistre lecture(contenu);
    QString raison;
    bool entier = true;
    while (entier && !lecture.fin()) {
        QStringList étude;
        for (int c = 0; c < Colonnes && entier; ++c) {
            if (c > 0 && lecture.fin()) {
                static const QStringList manquants = {QString(), QStringLiteral("le client, l'affaire, la mission et la date"),
                                                      QStringLiteral("l'affaire, la mission et la date"),
                                                      QStringLiteral("la mission et la date"), QStringLiteral("la date")};
                raison = QStringLiteral("ligne %1 : le fichier finit au milieu d'une étude, qui n'a %2 sur 5 (il "
                                        "manque %3) ; une ligne manque ou est de trop dans le fichier")
                             .arg(lecture.ligneDernierTexte())
                             .arg(c == 1 ? QStringLiteral("qu'un texte") : QStringLiteral("que %1 textes").arg(c))
                             .arg(manquants[c]);
                entier = false;
                break;
            }
            QString texte;
            entier = lecture.texte(&texte, &raison);
            étude << texte;
        }
        if (entier && !Blanche(étude))
            *études << étude;
    }
    if (!entier) {
        if (défaut)
            *défaut = raison;
        études->clear();
    }
    return entier;
}

bool RegistreÉtudes::charge(const QString& contenu, QString* défaut)
{
    for (int l = 1; l < m_grille.lignes(); ++l)
        videLigne(l);

    QList<QStringList> études;
    const bool entier = LitÉtudes(contenu, &études, défaut);
    // Chaque étude lue sur l'avant-dernière ligne en ajoute une : au moins deux lignes
    // de plus que d'études lues.
    if (études.size() + 2 > m_grille.lignes())
        m_grille.fixeLignes(int(études.size()) + 2);
    m_souches.resize(m_grille.lignes() - 1);
    for (int i = 0; i < études.size(); ++i)
        for (int c = 0; c < Colonnes; ++c)
            m_grille.fixeTexte(i + 1, c, études[i][c]);

    // Par référence décroissante ; les lignes blanches restent en dernier.
    if (études.size() > 1)
        m_grille.trie(TriGrille::GénériqueDécroissant, 1, int(études.size()), 0, 0);

    // La ligne 1 reste libre pour une nouvelle étude.
    if (!ligneBlanche(1)) {
        if (!ligneBlanche(dernièreLigne()))
            ajouteLigne();
        for (int l = dernièreLigne(); l >= 2; --l)
            copieLigne(l - 1, l);
        videLigne(1);
    }
    m_grille.fixeCellule(AucuneLigne, 0);
    m_grille.fixeLigneHaut(1);
    m_souches = QList<QString>(m_grille.lignes() - 1);
    return entier;
}

bool RegistreÉtudes::chargeFichier(const QString& chemin, QString* erreur, QByteArray* octets)
{
    if (octets)
        octets->clear();
    if (!QFileInfo::exists(chemin)) {
        charge(QString());
        return true;
    }
    QByteArray lus;
    if (!LitFichier(chemin, &lus, erreur)) {
        charge(QString());
        return false;
    }
    if (octets)
        *octets = lus;
    QString défaut;
    if (charge(DécodeTexteFichier(lus), &défaut))
        return true;
    if (erreur)
        *erreur = MessageFichierIllisible(chemin, défaut);
    return false;
}

QString RegistreÉtudes::MessageFichierIllisible(const QString& chemin, const QString& défaut)
{
    return QStringLiteral("le fichier « %1 » ne se lit pas en entier, %2.").arg(chemin, défaut);
}

QList<QStringList> RegistreÉtudes::lignesÉtudes() const
{
    QList<QStringList> lignes;
    lignes.reserve(m_grille.lignes() - 1);
    for (int l = 1; l < m_grille.lignes(); ++l) {
        QStringList textes;
        for (int c = 0; c < Colonnes; ++c)
            textes << SurUneLigne(m_grille.texte(l, c));
        lignes << textes;
    }
    return lignes;
}

QList<QStringList> RegistreÉtudes::études() const
{
    QList<QStringList> études;
    for (const QStringList& l : lignesÉtudes())
        if (!Blanche(l))
            études << l;
    return études;
}

void RegistreÉtudes::remplaceLignes(const QList<QStringList>& lignes, const QList<int>& origine,
                                    const QList<QString>* souches)
{
    // Au moins une ligne blanche sous la dernière étude.
    int dernièreÉtude = 0;
    for (int i = 0; i < lignes.size(); ++i)
        if (!Blanche(lignes[i]))
            dernièreÉtude = i + 1;
    if (dernièreÉtude + 2 > m_grille.lignes())
        m_grille.fixeLignes(dernièreÉtude + 2);
    for (int l = 1; l < m_grille.lignes(); ++l)
        for (int c = 0; c < Colonnes; ++c)
            m_grille.fixeTexte(l, c, l - 1 < lignes.size() ? lignes[l - 1].value(c) : QString());
    m_souches = QList<QString>(m_grille.lignes() - 1);
    if (souches)
        for (int l = 1; l < m_grille.lignes(); ++l)
            m_souches[l - 1] = souches->value(l - 1);

    // La ligne choisie suit sa ligne, et reste à sa place dans la vue : la ligne du haut
    // suit de sorte que la ligne choisie garde son rang sous elle (ce qu'une personne pointe
    // ou édite ne glisse pas sous le pointeur). Sans ligne choisie, la ligne du haut suit
    // sa ligne.
    const auto nouvelle = [&](int ancienne, bool suivante) {
        for (int i = 0; i < origine.size(); ++i)
            if (origine[i] == ancienne - 1 || (suivante && origine[i] > ancienne - 1))
                return i + 1;
        return -1;
    };
    const int colonne = m_grille.colonneCourante();
    const int rangChoisie = m_grille.ligneCourante() - m_grille.ligneHaut();
    const int choisie = ligneChoisie() ? nouvelle(m_grille.ligneCourante(), false) : -1;
    int haut = nouvelle(m_grille.ligneHaut(), true);
    if (choisie > 0)
        haut = std::clamp(choisie - rangChoisie, 1, dernièreLigne());
    m_grille.fixeCellule(choisie > 0 ? choisie : AucuneLigne, colonne);
    m_grille.fixeLigneHaut(haut > 0 ? haut : 1);
}

void RegistreÉtudes::oublieChoix()
{
    m_grille.fixeCellule(AucuneLigne, m_grille.colonneCourante());
}

void RegistreÉtudes::fixeSouches(const QList<QString>& souches)
{
    m_souches = souches;
    m_souches.resize(m_grille.lignes() - 1);
}

QString RegistreÉtudes::nomÉtude(int ligne) const
{
    return NomÉtude(m_grille.ligneTextes(ligne));
}

QString RegistreÉtudes::NomÉtude(const QStringList& textes)
{
    // Une affaire détaillée, coupée : la question reste lisible.
    constexpr int LongueurAffaireMontrée = 80;
    QStringList parties;
    for (int c = 0; c < 3; ++c) {
        QString t = SurUneLigne(textes.value(c)).simplified();
        if (c == 2 && t.size() > LongueurAffaireMontrée) {
            t.truncate(LongueurAffaireMontrée);
            if (t.back().isHighSurrogate())
                t.chop(1);
            t = t.trimmed() + u'…';
        }
        if (!t.isEmpty())
            parties << t;
    }
    return parties.join(QStringLiteral(" – "));
}

QString RegistreÉtudes::NomTexte(int colonne)
{
    static const char* const noms[Colonnes] = {"sa référence", "son client", "son affaire", "sa mission", "sa date"};
    return colonne >= 0 && colonne < Colonnes ? QString::fromUtf8(noms[colonne]) : QString();
}

QString RegistreÉtudes::TexteDeCase(const QString& tapé, bool* coupé)
{
    const bool long_ = tapé.size() > LongueurMaxTexte;
    if (coupé)
        *coupé = long_;
    QString t = SurUneLigne(long_ ? tapé.left(LongueurMaxTexte) : tapé);
    // Une paire de demi-caractères n'est pas coupée en deux.
    if (long_ && t.back().isHighSurrogate())
        t.chop(1);
    return t;
}

QByteArray RegistreÉtudes::contenuFichier() const
{
    return ContenuFichier(études());
}

QByteArray RegistreÉtudes::ContenuFichier(const QList<QStringList>& études)
{
    ÉcritureSéquentielle écriture(ÉcritureSéquentielle::Forme::Texte);
    for (const QStringList& é : études) {
        if (Blanche(é))
            continue;
        for (int c = 0; c < Colonnes; ++c)
            écriture.ligneTexte(TexteVersFichierFidèle(SurUneLigne(é.value(c))));
    }
    return OctetsRelusÀLIdentique(écriture.contenu());
}

bool RegistreÉtudes::enregistre(const QString& chemin, QString* erreur) const
{
    return EnregistreFichier(chemin, contenuFichier(), erreur);
}

bool RegistreÉtudes::ligneBlanche(int ligne) const
{
    QStringList textes;
    for (int c = 0; c < Colonnes; ++c)
        textes << m_grille.texte(ligne, c);
    return Blanche(textes);
}

void RegistreÉtudes::ajouteLigne()
{
    m_grille.fixeLignes(m_grille.lignes() + 1);
    m_souches.resize(m_grille.lignes() - 1);
}

void RegistreÉtudes::copieLigne(int de, int vers)
{
    for (int c = 0; c < Colonnes; ++c)
        m_grille.fixeTexte(vers, c, m_grille.texte(de, c));
    const QString souche = m_souches.value(de - 1);
    soucheÀ(vers) = souche;
}

QString& RegistreÉtudes::soucheÀ(int ligne)
{
    // La grille a pu gagner des lignes par elle-même.
    if (m_souches.size() < m_grille.lignes() - 1)
        m_souches.resize(m_grille.lignes() - 1);
    return m_souches[ligne - 1];
}

void RegistreÉtudes::videLigne(int ligne)
{
    for (int c = 0; c < Colonnes; ++c)
        m_grille.fixeTexte(ligne, c, QString());
    soucheÀ(ligne).clear();
}

void RegistreÉtudes::insèreLigneBlanche(int ligne)
{
    if (!ligneBlanche(dernièreLigne()))
        ajouteLigne();
    for (int l = dernièreLigne(); l > ligne; --l)
        copieLigne(l - 1, l);
    videLigne(ligne);
}

void RegistreÉtudes::insèreLigne()
{
    const int ligne = ligneChoisie() ? m_grille.ligneCourante() : std::max(1, m_grille.ligneHaut());
    insèreLigneBlanche(ligne);
    m_grille.fixeCellule(ligne, 0);
}

void RegistreÉtudes::supprimeLigne()
{
    if (!ligneChoisie())
        return;
    for (int l = m_grille.ligneCourante(); l < dernièreLigne(); ++l)
        copieLigne(l + 1, l);
    videLigne(dernièreLigne());
    m_grille.fixeCellule(AucuneLigne, 0);
}

void RegistreÉtudes::entrée()
{
    const int ligne = m_grille.ligneCourante(), colonne = m_grille.colonneCourante();
    if (ligne < 1)
        return;
    if (colonne < Colonnes - 1) {
        m_grille.fixeCellule(ligne, colonne + 1);
        return;
    }
    // Après la dernière colonne : la ligne suivante, où qu'elle soit ; rien ne bouge sous le
    // regard de la personne.
    if (ligne == dernièreLigne())
        ajouteLigne();
    m_grille.fixeCellule(ligne + 1, 0);
    // Une étude tapée sur l'avant-dernière ligne en ajoute une : la grille garde une ligne
    // blanche sous ses études.
    if (m_grille.ligneCourante() == dernièreLigne())
        ajouteLigne();
}

bool RegistreÉtudes::tabulation(bool arrière)
{
    if (!arrière) {
        entrée();
        return true;
    }
    const int ligne = m_grille.ligneCourante(), colonne = m_grille.colonneCourante();
    if (colonne > 0)
        m_grille.fixeCellule(ligne, colonne - 1);
    else if (ligne > 1)
        m_grille.fixeCellule(ligne - 1, Colonnes - 1);
    else
        return false;
    return true;
}

bool RegistreÉtudes::flèche(CodeTouche touche)
{
    const int ligne = m_grille.ligneCourante(), colonne = m_grille.colonneCourante();
    switch (touche) {
    case CodeTouche::Haut:
        if (ligne <= 1)
            return false;
        m_grille.fixeCellule(ligne - 1, colonne);
        return true;
    case CodeTouche::Bas:
        if (ligne < 1 || ligne >= dernièreLigne())
            return false;
        m_grille.fixeCellule(ligne + 1, colonne);
        return true;
    default:
        return false;
    }
}

int RegistreÉtudes::colonneTrouvée(int ligne, const QString& texte) const
{
    for (int c = 0; c < Colonnes; ++c)
        if (ContientRecherche(m_grille.texte(ligne, c), texte))
            return c;
    return -1;
}

IssueRecherche RegistreÉtudes::recherche(CodeTouche touche, const QString& texte)
{
    const int avant = m_grille.ligneCourante();
    const bool flèche = touche == CodeTouche::Bas || touche == CodeTouche::Haut;
    const BornesRecherche bornes{1, dernièreLigne(), dernièreLigne() - 1};
    const RésultatRecherche r = RechercheFléchée(avant, bornes, touche, texte,
                                                 [&](int ligne) { return colonneTrouvée(ligne, texte) >= 0; });
    if (r.trouvé) {
        m_grille.fixeCellule(r.courant, colonneTrouvée(r.courant, texte));
        m_grille.fixeLigneHaut(r.courant);
        return IssueRecherche::Trouvée;
    }
    if (texte.isEmpty()) {
        // Sans texte, la flèche passe à la ligne voisine sans rien chercher.
        if (!flèche || r.courant == avant)
            return IssueRecherche::Rien;
        m_grille.fixeCellule(r.courant, m_grille.colonneCourante());
        return IssueRecherche::Déplacée;
    }
    // Rien plus loin : la ligne trouvée avant reste choisie ; une frappe qui ne trouve
    // rien n'en laisse aucune.
    if (flèche && avant > AucuneLigne)
        return IssueRecherche::AucuneAutre;
    oublieChoix();
    return IssueRecherche::Introuvable;
}
