#include "launcher/fichier_registre.h"

#include "core/cp1252.h"
#include "core/fichiers.h"
#include "launcher/fusion_registre.h"

#include <QFileInfo>
#include <QLockFile>

namespace {

// Le plus long qu'un lanceur attend qu'un autre ait fini d'écrire le registre (ms) ; une
// écriture n'en prend que quelques-unes.
constexpr int AttenteVerrou = 5000;

// L'avis d'un texte qu'un autre lanceur avait changé aussi, remplacé par celui tapé ici.
QString AvisConflit(const ConflitFusion& c)
{
    static const char* const quoi[RegistreÉtudes::Colonnes] = {"sa référence", "son client", "son affaire",
                                                                "sa mission", "sa date"};
    return QStringLiteral("L'étude « %1 » a été changée aussi par un autre programme : %2 y était « %3 » ; c'est "
                          "« %4 », tapé ici, qui est gardé.")
        .arg(RegistreÉtudes::NomÉtude(c.étude), QString::fromUtf8(quoi[c.colonne]), c.autre, c.étude.value(c.colonne));
}

} // namespace

bool FichierRegistre::lit(RegistreÉtudes& registre, const QString& chemin, QString* erreur)
{
    m_chemin = chemin;
    // La date prise avant la lecture : un fichier écrit entre les deux sera relu.
    const QFileInfo info(chemin);
    QByteArray octets;
    const bool lu = registre.chargeFichier(chemin, erreur, &octets);
    m_présent = info.exists();
    m_date = info.lastModified();
    m_octets = octets;
    m_base = lu ? registre.études() : QList<QStringList>();
    return lu;
}

FichierRegistre::Accord FichierRegistre::accorde(RegistreÉtudes& registre, bool écrire, QString* erreur,
                                                 const Question& question)
{
    Accord accord;
    const auto échec = [&](const QString& message) {
        if (erreur)
            *erreur = message;
        accord.réussi = false;
        return accord;
    };
    DécisionsFusion décisions;
    // Le fichier relu après chaque suite de questions : l'autre lanceur a pu l'écrire
    // pendant que la personne répondait. Une question n'est posée qu'une fois.
    for (int tour = 0;; ++tour) {
        // Deux lanceurs qui écrivent au même moment : l'un attend que l'autre ait fini. Un
        // verrou qui ne peut pas être posé (un dossier où rien ne s'écrit) laisse l'écriture
        // dire ce qui ne va pas.
        QLockFile verrou(m_chemin + QStringLiteral(".verrou"));
        if (écrire && !verrou.tryLock(AttenteVerrou) && verrou.error() == QLockFile::LockFailedError)
            return échec(QStringLiteral("un autre lanceur Vestrane écrit le fichier « %1 » depuis plus de %2 secondes ; "
                                        "le registre sera enregistré à la prochaine case validée.")
                             .arg(m_chemin)
                             .arg(AttenteVerrou / 1000));

        // Sans écrire, un fichier à la même date et de la même taille qu'à la dernière lecture
        // ou écriture n'est pas relu : l'écriture, elle, compare toujours le contenu.
        const QFileInfo info(m_chemin);
        const bool présent = info.exists();
        if (!écrire && présent && m_présent && info.size() == m_octets.size() && info.lastModified() == m_date)
            return accord;
        QByteArray octets;
        if (présent && !LitFichier(m_chemin, &octets, erreur)) {
            accord.réussi = false;
            return accord;
        }
        // Un fichier qu'un autre lanceur a écrit : ses études viennent dans la grille. À
        // l'écriture, l'accord se fait aussi avec un fichier inchangé : une étude modifiée ici
        // que l'autre a supprimée, gardée à la relecture, attend encore sa question.
        if (présent && (écrire || !m_présent || octets != m_octets)) {
            QList<QStringList> fichier;
            QString défaut;
            if (!RegistreÉtudes::LitÉtudes(DécodeTexteFichier(octets), &fichier, &défaut))
                return échec(RegistreÉtudes::MessageFichierIllisible(m_chemin, défaut)
                             + QStringLiteral(" Il est gardé tel quel : le registre n'y est pas écrit tant qu'il ne se "
                                              "lit pas."));
            const QList<QStringList> avant = registre.lignesÉtudes();
            const FusionRegistre fusion = FusionneRegistre(m_base, avant, registre.souches(), fichier, décisions);
            if (écrire && !fusion.questions.isEmpty()) {
                // Personne n'attend le fichier pendant que la personne répond.
                verrou.unlock();
                constexpr int ToursAvecQuestions = 3;
                for (const QuestionFusion& q : fusion.questions) {
                    const bool oui = question && tour < ToursAvecQuestions && question(q);
                    (q.genre == QuestionFusion::Genre::SuppriméeAilleurs ? décisions.recréer : décisions.supprimer)
                        .insert(q.clé, oui);
                }
                continue;
            }
            registre.remplaceLignes(fusion.lignes, fusion.origine, &fusion.souches);
            accord.grilleChangée = accord.grilleChangée || registre.lignesÉtudes() != avant;
            if (écrire)
                for (const ConflitFusion& c : fusion.conflits)
                    accord.avis << AvisConflit(c);
            m_base = fichier;
        } else if (!présent) {
            // Disparu : il n'y a rien à y prendre ; toutes les études de la grille y seront écrites.
            m_base.clear();
        }
        m_présent = présent;
        m_octets = octets;
        m_date = info.lastModified();
        if (!écrire)
            return accord;

        const QByteArray contenu = registre.contenuFichier();
        if (!présent || contenu != octets) {
            if (!EnregistreFichier(m_chemin, contenu, erreur)) {
                accord.réussi = false;
                return accord;
            }
        }
        m_base = registre.études();
        registre.prendÉtudesCommeSouches();
        m_octets = contenu;
        m_présent = true;
        m_date = QFileInfo(m_chemin).lastModified();
        return accord;
    }
}
