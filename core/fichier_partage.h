#pragma once
// Un fichier du dossier programme que plusieurs programmes lisent et écrivent (une
// bibliothèque, un réglage, le registre des études), et la version que ce programme en a lue
// ou écrite la dernière fois (la base). Une fenêtre n'y écrit que ce qu'elle a changé, porté
// sur ce que le fichier tient maintenant (voir fusion_partagee.h) ; elle n'écrit rien quand
// elle n'a rien changé. Un fichier qui ne se lit pas en entier n'est jamais remplacé : il est
// nommé dans l'erreur.
//
// Le format du fichier reste celui de son module : `Lecture` découpe ses octets en
// enregistrements (les lignes de tête d'un fichier peuvent être un enregistrement de clé à
// elles), `Écriture` refait les octets des enregistrements. Un module dont le fichier tient
// toujours une certaine forme (chaque ligne présente, chaque valeur dans ses bornes) donne
// aussi sa `MiseEnForme` : l'accord la prend avant d'être écrit, si bien que ce que l'autre
// programme a laissé hors de cette forme est repris dans la même écriture.
//
// Entre la dernière lecture et l'écriture, le dossier du fichier est verrouillé (flock) : deux
// programmes qui enregistrent au même instant passent l'un après l'autre, et le second porte
// ses changements sur ce que le premier a écrit. Aucune question n'est posée verrou tenu : un
// fichier changé pendant qu'une question attendait sa réponse est relu et accordé encore, les
// réponses déjà données restant prises.

#include "core/fusion_partagee.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

class FichierPartagé {
public:
    // Les enregistrements des octets du fichier ; aucun quand ils ne se lisent pas en entier
    // (la raison, en français, dans `raison`).
    using Lecture = std::function<std::optional<EnregistrementsPartagés>(const QByteArray& octets, QString* raison)>;
    using Écriture = std::function<QByteArray(const EnregistrementsPartagés&)>;
    using MiseEnForme = std::function<EnregistrementsPartagés(const EnregistrementsPartagés&)>;

    FichierPartagé(QString chemin, Lecture lecture, Écriture écriture, MiseEnForme miseEnForme = {});

    const QString& chemin() const { return m_chemin; }

    // Ce que le fichier dit de ses enregistrements pour l'accord (lignes de cellules, champs
    // calculés, groupes, recalcul : fusion_partagee.h).
    void fixeRègles(RèglesFusion règles) { m_règles = std::move(règles); }
    const RèglesFusion& règles() const { return m_règles; }

    // Lit le fichier et en fait la base. Un fichier absent se lit sans enregistrement. Faux,
    // avec un message qui le nomme, quand il ne se lit pas en entier (la base ne change pas).
    bool lit(EnregistrementsPartagés* lus, QString* erreur = nullptr);

    // La base : le fichier tel que ce programme l'a lu ou écrit la dernière fois.
    const EnregistrementsPartagés& base() const { return m_base; }
    bool aUneBase() const { return m_aUneBase; }

    // Donne une base sans lire le fichier (un programme qui l'a lu autrement).
    void fixeBase(const EnregistrementsPartagés& base, const QByteArray& octets);

    // Le fichier a-t-il changé sur le disque depuis la base (un autre programme l'a écrit) ?
    bool changéSurLeDisque() const;

    struct Issue {
        bool réussi = false;  // faux : rien n'est écrit, `erreur` dit pourquoi
        bool écrit = false;   // le fichier a été écrit
        bool changéAilleurs = false; // le fichier tenait des changements d'un autre programme
        EnregistrementsPartagés enregistrements; // ce que le fichier tient maintenant
        QList<ConflitPartagé> conflits;          // les questions posées
        QString erreur;
        bool abandonné = false; // la personne a renoncé à une question : rien n'est écrit
    };

    // Porte les changements de `ici` depuis la base sur ce que le fichier tient maintenant et
    // l'écrit, mis en forme ; `réponse` tranche chaque conflit (voir `FusionnePartagé`). Rien
    // n'est écrit quand l'accord mis en forme est ce que le fichier tient. Réussi, le fichier
    // est la nouvelle base.
    Issue enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse = {});

    // Comme `enregistre`, quand la personne peut aussi renoncer à une question (rien pour
    // réponse) : rien n'est alors écrit, la base ne change pas, et l'issue est `abandonné`
    // (non réussie, sans erreur).
    using RéponseConflitOuRenonce = std::function<std::optional<bool>(const ConflitPartagé&)>;
    Issue enregistreOuRenonce(const EnregistrementsPartagés& ici, const RéponseConflitOuRenonce& réponse);

private:
    struct Contenu {
        bool absent = false;
        QByteArray octets;
        EnregistrementsPartagés enregistrements;
    };
    std::optional<Contenu> litContenu(QString* erreur) const;

    QString m_chemin;
    Lecture m_lecture;
    Écriture m_écriture;
    MiseEnForme m_miseEnForme;
    RèglesFusion m_règles;
    EnregistrementsPartagés m_base;
    std::size_t m_empreinte = 0;
    bool m_baseAbsente = true;
    bool m_aUneBase = false;
};
