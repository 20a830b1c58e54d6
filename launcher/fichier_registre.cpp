/*
 * Keeps the grid of studies in step with a file that other launchers also write, by a three-way
 * merge of base, grid and file. lit comes first: it builds m_partagé, loads the grid and makes it
 * the base under numbered keys. accorde then turns the grid's lines into keyed studies, merges
 * them with the file, puts the result back in the grid and replaces the base. Keys in the base and
 * in the grid's souches must match, since they tie a line to its study.
 */
#include "launcher/fichier_registre.h"

#include "core/cp1252.h"
#include "core/fichiers.h"
#include "launcher/fusion_registre.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

FichierRegistre::FichierRegistre() = default;
FichierRegistre::~FichierRegistre() = default;

// Pairs the studies read with the current base, so that one already known keeps its key even when
// modified; the others get a key starting with « + ».
std::optional<EnregistrementsPartagés> FichierRegistre::lecture(const QByteArray& octets, QString* raison) const
{
    QList<QStringList> études;
    if (!RegistreÉtudes::LitÉtudes(DécodeTexteFichier(octets), &études, raison))
        return std::nullopt;
    return ÉtudesAppariées(m_partagé ? m_partagé->base() : EnregistrementsPartagés(), études);
}

bool FichierRegistre::lit(RegistreÉtudes& registre, const QString& chemin, QString* erreur)
{
    m_chemin = chemin;
    // The reader captures this, which stays valid because m_partagé is a member and the class can
    // be neither copied nor moved.
    m_partagé = std::make_unique<FichierPartagé>(
        chemin, [this](const QByteArray& octets, QString* raison) { return lecture(octets, raison); },
        [](const EnregistrementsPartagés& études) {
            QList<QStringList> textes;
            textes.reserve(études.size());
            for (const EnregistrementPartagé& é : études)
                textes << é.champs;
            return RegistreÉtudes::ContenuFichier(textes);
        });
    QByteArray octets;
    if (!registre.chargeFichier(chemin, erreur, &octets))
        return false;
    // Chaque étude lue reçoit sa clé ; la grille est la base, dans son ordre.
    EnregistrementsPartagés base;
    // One entry per grid line, blank ones included, so that indices stay aligned with
    // lignesÉtudes.
    QList<QString> souches;
    for (const QStringList& ligne : registre.lignesÉtudes()) {
        if (RegistreÉtudes::Blanche(ligne)) {
            souches << QString();
            continue;
        }
        // The counter is not reset by a second reading: three studies take #1 to #3, and the next
        // reading starts at #4, so an old key cannot name another study.
        souches << QStringLiteral("#%1").arg(m_prochaineClé++);
        base << EnregistrementPartagé{souches.last(), ligne};
    }
    registre.fixeSouches(souches);
    m_partagé->fixeBase(base, octets);
    return true;
}

QStringList FichierRegistre::étudeDeBase(const QString& clé) const
{
    if (m_partagé)
        for (const EnregistrementPartagé& é : m_partagé->base())
            if (é.clé == clé)
                return é.champs;
    return {};
}

// Identical new studies share one « + » key, so lines are matched by rank: if the base turns two
// of them into #7 and #8, the first line with that key takes #7 and the second #8. A new line the
// base does not hold finds no key and ends up empty, so it still counts as new next time.
void FichierRegistre::donneClés(EnregistrementsPartagés& base, QList<QString>& clésLignes)
{
    QHash<QString, QList<QString>> nouvelles; // clé d'étude nouvelle → clés données, dans l'ordre
    QSet<QString> dansLaBase;
    for (EnregistrementPartagé& é : base) {
        if (EstCléÉtudeNouvelle(é.clé)) {
            const QString clé = QStringLiteral("#%1").arg(m_prochaineClé++);
            nouvelles[é.clé] << clé;
            é.clé = clé;
        }
        dansLaBase.insert(é.clé);
    }
    QHash<QString, int> rangs;
    for (QString& clé : clésLignes) {
        if (EstCléÉtudeNouvelle(clé))
            clé = nouvelles.value(clé).value(rangs[clé]++);
        else if (!dansLaBase.contains(clé))
            clé.clear();
    }
}

FichierRegistre::Accord FichierRegistre::accorde(RegistreÉtudes& registre, bool écrire, QString* erreur,
                                                 const FichierPartagé::RéponseConflitOuRenonce& réponse)
{
    Accord accord;
    // Captures accord by reference: conflits and renoncé, when set before the call, go out with
    // the failure.
    const auto échec = [&](const QString& message) {
        if (erreur)
            *erreur = message;
        accord.réussi = false;
        return accord;
    };
    if (!m_partagé)
        return échec(QStringLiteral("le registre des études n'a pas été lu."));
    const QList<QStringList> avant = registre.lignesÉtudes();
    QList<QString> clés;
    const EnregistrementsPartagés ici = ÉtudesDesLignes(avant, registre.souches(), &clés);
    const bool présent = QFileInfo::exists(m_chemin);

    EnregistrementsPartagés accordées, nouvelleBase;
    QByteArray octetsBase;
    if (écrire) {
        // Disparu : rien n'y est à prendre, et toutes les études de la grille y sont écrites.
        if (!présent)
            m_partagé->fixeBase({}, {});
        FichierPartagé::Issue issue =
            réponse ? m_partagé->enregistreOuRenonce(ici, réponse) : m_partagé->enregistre(ici);
        accord.conflits = issue.conflits;
        if (issue.abandonné) {
            accord.renoncé = true;
            return échec(QStringLiteral("Un texte a été changé ici et par un autre lanceur, et la question qui "
                                        "demandait lequel garder a été annulée."));
        }
        if (!issue.réussi)
            return échec(issue.erreur);
        accordées = issue.enregistrements;
        nouvelleBase = accordées;
    } else {
        // Sans écrire, un fichier disparu ou inchangé n'a rien à donner.
        if (!présent || !m_partagé->changéSurLeDisque())
            return accord;
        QByteArray octets;
        QString raison;
        if (!LitFichier(m_chemin, &octets, erreur)) {
            accord.réussi = false;
            return accord;
        }
        const std::optional<EnregistrementsPartagés> fichier = lecture(octets, &raison);
        if (!fichier)
            return échec(RegistreÉtudes::MessageFichierIllisible(m_chemin, raison));
        // Rien n'est demandé en relisant : la grille garde ce qui est tapé ici.
        const FusionPartagée fusion = FusionnePartagé(m_partagé->base(), ici, *fichier,
                                                      [](const ConflitPartagé&) { return true; });
        accord.conflits = fusion.conflits;
        accordées = fusion.enregistrements;
        // La base : le fichier, sauf les études en conflit, qui gardent leur version d'avant, à
        // leur place (celles que le fichier n'a plus, à la fin) ; l'écriture verra le conflit, et
        // le demandera.
        nouvelleBase = *fichier;
        octetsBase = octets;
        QSet<QString> enConflit;
        for (const ConflitPartagé& c : fusion.conflits)
            enConflit.insert(c.clé);
        if (!enConflit.isEmpty()) {
            QHash<QString, qsizetype> place;
            for (qsizetype i = 0; i < nouvelleBase.size(); ++i)
                place.insert(nouvelleBase[i].clé, i);
            // For a base A, B, C and a file A', C with A and B in conflict, A replaces A' in its
            // place and B goes to the end: A, C, B.
            for (const EnregistrementPartagé& é : m_partagé->base()) {
                if (!enConflit.contains(é.clé))
                    continue;
                if (const auto it = place.constFind(é.clé); it != place.cend())
                    nouvelleBase[*it] = é;
                else
                    nouvelleBase << é;
            }
            // This base no longer matches the file's bytes; emptying them makes the end of the
            // method rebuild them from the base.
            octetsBase.clear();
        }
    }

    LignesAccordées lignes = PlaceÉtudes(avant, clés, accordées);
    // Must run before the grid receives the keys, as it rewrites them in both lists.
    donneClés(nouvelleBase, lignes.clés);
    // Even with unchanged texts the souches are set again, because a study just written has
    // exchanged its « + » key for a numbered one.
    if (lignes.lignes != avant)
        registre.remplaceLignes(lignes.lignes, lignes.origine, &lignes.clés);
    else
        registre.fixeSouches(lignes.clés);
    accord.grilleChangée = lignes.lignes != avant;
    // Les octets de la base : ceux du fichier, ou ceux qu'elle écrirait quand elle diffère du
    // fichier (la prochaine écriture l'accordera avec lui).
    if (octetsBase.isEmpty() && !nouvelleBase.isEmpty()) {
        QList<QStringList> textes;
        for (const EnregistrementPartagé& é : nouvelleBase)
            textes << é.champs;
        octetsBase = RegistreÉtudes::ContenuFichier(textes);
    }
    m_partagé->fixeBase(nouvelleBase, octetsBase);
    return accord;
}
