#include "launcher/registre_etudes.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "launcher/recherche_flechee.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList EnTêtes = {QStringLiteral("Référence"), QStringLiteral("Client"), QStringLiteral("Affaire"),
                             QStringLiteral("Mission"), QStringLiteral("Date")};
constexpr int LargeursColonnes[RegistreÉtudes::Colonnes] = {980, 1880, 3880, 1430, 780};

// Un texte du registre tient sur sa ligne : chaque étude s'écrit en cinq lignes, une par
// texte, et un autre lecteur du fichier le lit ligne à ligne. Un saut de ligne dans un texte
// (d'un fichier retouché à la main) devient un blanc, à la lecture comme à l'écriture : le
// fichier réécrit se relit comme il a été lu.
QString SurUneLigne(const QString& texte)
{
    if (!texte.contains(u'\r') && !texte.contains(u'\n'))
        return texte;
    static const QRegularExpression saut(QStringLiteral("\r\n|\r|\n"));
    return QString(texte).replace(saut, QStringLiteral(" "));
}

bool Blanche(const QStringList& textes)
{
    for (QString t : textes)
        if (!t.remove(u' ').isEmpty())
            return false;
    return true;
}

} // namespace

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
}

void RegistreÉtudes::charge(const QString& contenu)
{
    for (int l = 1; l < m_grille.lignes(); ++l)
        videLigne(l);

    // Les études du fichier, cinq éléments chacune (une dernière étude incomplète est
    // complétée de textes vides).
    LectureSéquentielle lecture(contenu);
    int lues = 0;
    QList<QStringList> études;
    while (!lecture.fin()) {
        QStringList étude;
        for (int c = 0; c < Colonnes; ++c) {
            ÉlémentLu e;
            lecture.élément(&e);
            étude << SurUneLigne(TexteDepuisFichierFidèle(e.texte));
        }
        ++lues;
        if (!Blanche(étude))
            études << étude;
    }
    // Chaque étude lue sur l'avant-dernière ligne en ajoute une : au moins deux lignes
    // de plus que d'études lues.
    if (lues + 2 > m_grille.lignes())
        m_grille.fixeLignes(lues + 2);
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
    m_grille.fixeCellule(1, 0);
    m_grille.fixeLigneHaut(1);
}

bool RegistreÉtudes::chargeFichier(const QString& chemin, QString* erreur)
{
    if (!QFileInfo::exists(chemin)) {
        charge(QString());
        return true;
    }
    QString contenu;
    const bool lu = LitFichierTexte(chemin, &contenu, erreur);
    charge(lu ? contenu : QString());
    return lu;
}

QByteArray RegistreÉtudes::contenuFichier() const
{
    ÉcritureSéquentielle écriture(ÉcritureSéquentielle::Forme::Texte);
    for (int l = 1; l < m_grille.lignes(); ++l) {
        if (ligneBlanche(l))
            continue;
        for (int c = 0; c < Colonnes; ++c)
            écriture.ligneTexte(TexteVersFichierFidèle(SurUneLigne(m_grille.texte(l, c))));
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
}

void RegistreÉtudes::copieLigne(int de, int vers)
{
    for (int c = 0; c < Colonnes; ++c)
        m_grille.fixeTexte(vers, c, m_grille.texte(de, c));
}

void RegistreÉtudes::videLigne(int ligne)
{
    for (int c = 0; c < Colonnes; ++c)
        m_grille.fixeTexte(ligne, c, QString());
}

void RegistreÉtudes::insèreLigne()
{
    const int courante = m_grille.ligneCourante();
    if (courante < 1)
        return;
    if (!ligneBlanche(dernièreLigne()))
        ajouteLigne();
    for (int l = dernièreLigne(); l > courante; --l)
        copieLigne(l - 1, l);
    videLigne(courante);
    m_grille.fixeCellule(courante, 0);
}

void RegistreÉtudes::supprimeLigne()
{
    const int courante = m_grille.ligneCourante();
    if (courante < 1)
        return;
    for (int l = courante; l < dernièreLigne(); ++l)
        copieLigne(l + 1, l);
    videLigne(dernièreLigne());
    m_grille.fixeCellule(courante, 0);
}

void RegistreÉtudes::entrée()
{
    const int ligne = m_grille.ligneCourante(), colonne = m_grille.colonneCourante();
    if (ligne == dernièreLigne())
        ajouteLigne();
    if (colonne < Colonnes - 1)
        m_grille.fixeCellule(ligne, colonne + 1);
    else
        m_grille.fixeCellule(ligne + 1, 0);
}

bool RegistreÉtudes::flèche(CodeTouche touche)
{
    const int ligne = m_grille.ligneCourante(), colonne = m_grille.colonneCourante();
    switch (touche) {
    case CodeTouche::Gauche:
        if (colonne <= 0)
            return false;
        m_grille.fixeCellule(ligne, colonne - 1);
        return true;
    case CodeTouche::Haut:
        if (ligne <= 1)
            return false;
        m_grille.fixeCellule(ligne - 1, colonne);
        return true;
    case CodeTouche::Droite:
        if (colonne >= Colonnes - 1)
            return false;
        m_grille.fixeCellule(ligne, colonne + 1);
        return true;
    case CodeTouche::Bas:
        if (ligne >= dernièreLigne())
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

bool RegistreÉtudes::recherche(CodeTouche touche, const QString& texte)
{
    const BornesRecherche bornes{1, dernièreLigne(), dernièreLigne() - 1};
    const RésultatRecherche r = RechercheFléchée(m_grille.ligneCourante(), bornes, touche, texte,
                                                 [&](int ligne) { return colonneTrouvée(ligne, texte) >= 0; });
    if (!r.trouvé) {
        m_grille.fixeCellule(r.courant, m_grille.colonneCourante());
        return false;
    }
    m_grille.fixeCellule(r.courant, colonneTrouvée(r.courant, texte));
    m_grille.fixeLigneHaut(r.courant);
    return true;
}
