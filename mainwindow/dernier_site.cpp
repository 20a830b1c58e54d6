#include "mainwindow/dernier_site.h"

#include "core/conversion_entier.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/question_fusion.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/reglages_partages.h"

#include <QFileInfo>

#include <cmath>

namespace {

using namespace RéglagesPartagés;

const EnregistrementPartagé* Trouve(const EnregistrementsPartagés& e, const QString& clé)
{
    for (const EnregistrementPartagé& r : e)
        if (r.clé == clé)
            return &r;
    return nullptr;
}

// Le site d'un enregistrement, tel que la personne le reconnaît : « Bruz (Ille-et-Vilaine),
// 43 m, -4 °C ».
QString DécritSite(const QString& champ, int colonnes)
{
    using namespace DispositionPertes;
    const QStringList cellules = CellulesSite({CléSite, {champ}});
    const auto valeur = [&](int ligne) {
        return cellules.value((ligne - PremièreLigneSite) * colonnes + PremièreColonneValeur).trimmed();
    };
    if (valeur(LigneCommune).isEmpty())
        return QStringLiteral("aucun site");
    QString texte = valeur(LigneCommune);
    if (!valeur(LigneDépartement).isEmpty())
        texte += QStringLiteral(" (%1)").arg(valeur(LigneDépartement));
    if (!valeur(LigneAltitude).isEmpty())
        texte += QStringLiteral(", %1 m").arg(valeur(LigneAltitude));
    if (!valeur(LigneTempératureExt).isEmpty())
        texte += QStringLiteral(", %1 °C").arg(valeur(LigneTempératureExt));
    return texte;
}

// Un site changé ici et par un autre programme : la question nomme les deux. Un site que ce
// programme n'a pas changé, le compteur des démarrages : sans question, le fichier garde ce
// que l'autre y a mis ; le compteur d'ici seulement quand « Ne plus afficher » y a été coché.
RéponseConflit Réponse(Messages& messages, bool siteChangé, int colonnes)
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane.");
    mots.enregistrement = [](const ConflitPartagé&) {
        return QStringLiteral("Le dernier site, que reprend le prochain démarrage du programme,");
    };
    mots.champ = [](const ConflitPartagé&) { return QStringLiteral("il"); };
    return [question = QuestionConflitParMessages(messages, mots), siteChangé, colonnes](const ConflitPartagé& c) {
        if (c.clé == CléCompteur)
            return ValeurNumérique(c.ici) < 0 && ValeurNumérique(c.ailleurs) >= 0;
        if (!siteChangé)
            return false;
        ConflitPartagé décrit = c;
        décrit.ici = DécritSite(c.ici, colonnes);
        décrit.ailleurs = DécritSite(c.ailleurs, colonnes);
        return question(décrit);
    };
}

} // namespace

QByteArray ContenuDéperditionsIni(const Etude& étude)
{
    return ÉcritDernierSite({Site(étude.déperditions.cellulesSite()), Compteur(étude.plan.communs.CompteurDémarrages)},
                            {});
}

FichierPartagé& DernierSitePartagé::fichier(int colonnes)
{
    const QString chemin = CheminFichierProgramme(FichiersRéglages::Dideveraviva);
    if (!m_fichier || m_fichier->chemin() != chemin || m_colonnes != colonnes) {
        m_colonnes = colonnes;
        m_fichier.emplace(
            chemin,
            [colonnes](const QByteArray& octets, QString* raison) { return LitDernierSite(octets, colonnes, raison); },
            [this](const EnregistrementsPartagés& e) { return ÉcritDernierSite(e, m_siteÀDéfaut); });
    }
    return *m_fichier;
}

LectureDernierSite DernierSitePartagé::lit(Etude& étude)
{
    FichierPartagé& f = fichier(étude.déperditions.FeuilleDéperditions().colonnes());
    EnregistrementsPartagés lus;
    if (!f.lit(&lus) || !QFileInfo(f.chemin()).isFile())
        return LectureDernierSite::Absent;
    const EnregistrementPartagé* site = Trouve(lus, CléSite);
    const EnregistrementPartagé* compteur = Trouve(lus, CléCompteur);
    if (!site || !compteur)
        return LectureDernierSite::Incomplet;
    étude.déperditions.fixeCellulesSite(CellulesSite(*site));
    // Un compteur retouché à la main hors des entiers 16 bits est ramené dans leurs bornes.
    étude.plan.communs.CompteurDémarrages =
        EnEntierBorné<qint16>(std::round(ValeurNumérique(compteur->champs.value(0))));
    retient(étude);
    return LectureDernierSite::Lu;
}

void DernierSitePartagé::retient(const Etude& étude)
{
    m_retenu = étude.déperditions.cellulesSite();
}

bool DernierSitePartagé::écrit(const Etude& étude, Messages& messages)
{
    const int colonnes = étude.déperditions.FeuilleDéperditions().colonnes();
    FichierPartagé& f = fichier(colonnes);
    const QStringList cellules = étude.déperditions.cellulesSite();
    const bool siteChangé = cellules != m_retenu;
    QString erreur;
    FichierPartagé::Issue issue;
    if (f.aUneBase() || f.lit(nullptr, &erreur)) {
        // Le site de la base, sauf celui que la personne a choisi ; un fichier qui n'en tient
        // pas prend celui de l'étude.
        const EnregistrementPartagé* siteLu = Trouve(f.base(), CléSite);
        m_siteÀDéfaut = cellules;
        const EnregistrementsPartagés ici = {siteChangé || !siteLu ? Site(cellules) : *siteLu,
                                             Compteur(étude.plan.communs.CompteurDémarrages)};
        issue = f.enregistre(ici, Réponse(messages, siteChangé, colonnes));
        erreur = issue.erreur;
    }
    if (!issue.réussi) {
        messages.information(ÉchecFichierProgramme(FichiersRéglages::Dideveraviva, erreur) + u'\n' + DernierSiteNonGardé,
                             IcôneMessage::Critique, QStringLiteral("Vestrane."));
        return false;
    }
    m_retenu = cellules;
    return true;
}
