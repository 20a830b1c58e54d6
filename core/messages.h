#pragma once
// Messages à l'utilisateur : texte, boutons, icône, titre → réponse. Les fenêtres
// donnent une version qui affiche une boîte de message ; les tests donnent
// `MessagesScriptés`, qui note ce qui a été montré et répond ce que le test a choisi.

#include <QList>
#include <QString>

enum class IcôneMessage { Aucune, Critique, Question, Exclamation, Information };
// `OuiNonDéfautNon` : Oui et Non, Non étant le bouton par défaut (Entrée), pour une question
// dont le Oui détruit ce qu'on ne retrouve plus.
enum class BoutonsMessage {
    Ok,
    OkAnnuler,
    OuiNon,
    OuiNonAnnuler,
    OuiNonDéfautNon,
    // « Remplacer » (réponse Oui), « Enregistrer sous… » (Non), « Annuler » (Annuler) : la
    // question posée avant d'écrire sur un fichier qu'un autre programme a changé. Le bouton
    // par défaut, et la réponse sans personne pour répondre, est « Annuler ».
    RemplacerEnregistrerSousAnnuler,
    // Oui, Non et Annuler, Annuler étant le bouton par défaut (Entrée), et la réponse sans
    // personne pour répondre : une question dont Oui et Non perdent chacun quelque chose.
    OuiNonAnnulerDéfautAnnuler,
};
enum class RéponseMessage { Ok, Annuler, Oui, Non };

class Messages {
public:
    virtual ~Messages() = default;
    virtual RéponseMessage affiche(const QString& texte, BoutonsMessage boutons,
                                   IcôneMessage icône, const QString& titre) = 0;

    // Raccourci : un message avec le seul bouton OK.
    void information(const QString& texte, IcôneMessage icône, const QString& titre)
    {
        affiche(texte, BoutonsMessage::Ok, icône, titre);
    }
};

// Un message tel qu'il a été montré.
struct MessageMontré {
    QString texte;
    BoutonsMessage boutons = BoutonsMessage::Ok;
    IcôneMessage icône = IcôneMessage::Aucune;
    QString titre;
    RéponseMessage réponse = RéponseMessage::Ok;
};

// Messages des tests : chaque message est noté ; les réponses sont prises dans l'ordre
// dans la liste donnée ; sans réponse prévue, c'est le bouton par défaut (OK ou Oui, Non
// pour `OuiNonDéfautNon`, « Annuler » pour « Remplacer », « Enregistrer sous… », « Annuler »
// et pour `OuiNonAnnulerDéfautAnnuler`, qui ne détruisent rien).
class MessagesScriptés : public Messages {
public:
    RéponseMessage affiche(const QString& texte, BoutonsMessage boutons, IcôneMessage icône,
                           const QString& titre) override;

    void prévoit(RéponseMessage r) { m_réponses.append(r); }
    const QList<MessageMontré>& montrés() const { return m_montrés; }
    QStringList textes() const;
    void vide() { m_montrés.clear(); m_réponses.clear(); }

private:
    QList<RéponseMessage> m_réponses;
    QList<MessageMontré> m_montrés;
};

// Messages sans personne pour répondre (code sans fenêtre, outils) : chaque message
// reçoit la réponse par défaut (OK ou Oui ; Non pour `OuiNonDéfautNon` ; « Annuler » à la
// question de remplacement et pour `OuiNonAnnulerDéfautAnnuler`) et n'est pas montré.
class MessagesMuets : public Messages {
public:
    RéponseMessage affiche(const QString&, BoutonsMessage boutons, IcôneMessage,
                           const QString&) override;
};
