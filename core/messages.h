#pragma once
// Messages à l'utilisateur : texte, boutons, icône, titre → réponse. Les fenêtres
// donnent une version qui affiche une boîte de message ; les tests donnent
// `MessagesScriptés`, qui note ce qui a été montré et répond ce que le test a choisi.

#include <QList>
#include <QString>

enum class IcôneMessage { Aucune, Critique, Question, Exclamation, Information };
// Le bouton par défaut (Entrée) d'une question ne détruit jamais rien : une question dont une
// réponse efface ce qu'on ne retrouve plus (un fichier, une paroi, une pièce, une étude) prend
// les boutons « …DéfautNon » ou « …DéfautAnnuler », dont le bouton par défaut, et la réponse
// sans personne pour répondre, est celui qui ne détruit rien (`RéponseParDéfaut`).
enum class BoutonsMessage {
    Ok,
    OkAnnuler,
    // OK et Annuler, Annuler étant le bouton par défaut : OK détruit ce qu'on ne retrouve plus.
    OkAnnulerDéfautAnnuler,
    OuiNon,
    OuiNonAnnuler,
    // Oui et Non, Non étant le bouton par défaut : Oui détruit ce qu'on ne retrouve plus.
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

// La réponse du bouton par défaut (Entrée) : OK ou Oui ; Non pour `OuiNonDéfautNon` ;
// « Annuler » pour `OkAnnulerDéfautAnnuler`, `OuiNonAnnulerDéfautAnnuler` et la question de
// remplacement. Toutes les boîtes, celles qui se montrent comme celles des essais et du code
// sans fenêtre, la prennent d'ici.
RéponseMessage RéponseParDéfaut(BoutonsMessage boutons);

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
// dans la liste donnée ; sans réponse prévue, c'est celle du bouton par défaut
// (`RéponseParDéfaut`), qui ne détruit rien.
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
// reçoit la réponse du bouton par défaut (`RéponseParDéfaut`) et n'est pas montré.
class MessagesMuets : public Messages {
public:
    RéponseMessage affiche(const QString&, BoutonsMessage boutons, IcôneMessage,
                           const QString&) override;
};
