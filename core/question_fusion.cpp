/*
 * Puts a merge conflict into words and turns the person's reply into the value the merge expects.
 * TexteConflit builds the sentence by kind of conflict, with the words supplied in MotsConflit;
 * the two QuestionConflit functions each return a function that shows the box when a conflict is
 * passed to it. The variant with renunciation treats only same-field conflicts differently, adding
 * a third outcome, and leaves the others to the plain question.
 */
#include "core/question_fusion.h"

#include <utility>

namespace {

QString Cité(const QString& texte)
{
    // An empty text would show as bare quotation marks, so a readable word replaces it.
    return texte.isEmpty() ? QStringLiteral("(rien)") : QStringLiteral("« %1 »").arg(texte);
}

} // namespace

QString TexteConflit(const ConflitPartagé& c, const MotsConflit& mots)
{
    // Agreement pieces for the sentences below: with féminin set, « modifié%2 » becomes « modifiée
    // » and « %4 garder » becomes « La garder ».
    const QString e = mots.féminin ? QStringLiteral("e") : QString();
    const QString pronom = mots.féminin ? QStringLiteral("elle") : QStringLiteral("il");
    const QString le = mots.féminin ? QStringLiteral("la") : QStringLiteral("le");
    const QString Le = mots.féminin ? QStringLiteral("La") : QStringLiteral("Le");
    const QString nom = mots.enregistrement ? mots.enregistrement(c) : QStringLiteral("« %1 »").arg(c.clé);
    switch (c.genre) {
    case ConflitPartagé::Genre::MêmeChamp: {
        // Créé sous le même nom dans les deux programmes, ou changé dans les deux.
        const QString fait = c.créé ? QStringLiteral("créé") : QStringLiteral("modifié");
        // mots.champ takes a whole conflict, so it receives a copy of c carrying this one
        // difference; each entry of écarts can thus be named in turn. An empty name, or no
        // function, falls back to « son texte ».
        const auto nomDuChamp = [&](const ÉcartChamp& é) {
            if (é.champ == ConflitPartagé::ChampNom)
                return QStringLiteral("son nom");
            ConflitPartagé un = c;
            un.champ = é.champ;
            un.avant = é.avant;
            un.ici = é.ici;
            un.ailleurs = é.ailleurs;
            const QString champ = mots.champ ? mots.champ(un) : QString();
            return champ.isEmpty() ? QStringLiteral("son texte") : champ;
        };
        // Zero or one entry in écarts takes the single-value wording further down, which reads the
        // texts from c itself.
        if (c.écarts.size() > 1) {
            // Plusieurs valeurs prises ensemble : chacune nommée, la réponse les prend toutes.
            QStringList valeurs;
            for (const ÉcartChamp& é : c.écarts)
                valeurs << QStringLiteral("%1 vaut %2 pour l'autre programme et %3 ici")
                               .arg(nomDuChamp(é), Cité(é.ailleurs), Cité(é.ici));
            return QStringLiteral("%1 a été %5%2 aussi par un autre programme pendant qu'%3 était %5%2 ici : "
                                  "%4.\n\n"
                                  "Garder ces valeurs, celles d'ici ? (Non garde celles de l'autre programme ; "
                                  "la réponse les prend toutes ensemble.)")
                .arg(nom, e, pronom, valeurs.join(QStringLiteral(" ; ")), fait);
        }
        // Une seule valeur : ses textes tels que le conflit les porte (un module peut les avoir
        // mis en mots, un site par sa commune, une étanchéité par son nom).
        const ÉcartChamp seul{c.champ, c.avant, c.ici, c.ailleurs};
        // The arguments go in one call so that they are substituted in a single pass: a typed text
        // containing « %1 » stays as it is, where chained calls would replace it.
        return QStringLiteral("%1 a été %7%2 aussi par un autre programme pendant qu'%3 était %7%2 ici : "
                              "%4 vaut %5 pour l'autre programme et %6 ici.\n\n"
                              "Garder %6, ce qui a été tapé ici ? (Non garde %5.)")
            .arg(nom, e, pronom, nomDuChamp(seul), Cité(seul.ailleurs), Cité(seul.ici), fait);
    }
    case ConflitPartagé::Genre::RenomméAilleurs:
        return QStringLiteral("%1 a été renommé%2 « %3 » par un autre programme pendant qu'%4 était modifié%2 ici : "
                              "ce qui a été changé ici lui est porté sous ce nom.")
            .arg(nom, e, c.nouveauNom, pronom);
    case ConflitPartagé::Genre::ChangéIciSuppriméAilleurs:
        return QStringLiteral("%1 a été supprimé%2 par un autre programme pendant qu'%3 était modifié%2 ici.\n\n"
                              "%4 garder, avec ce qui a été changé ici ? (Non %5 laisse supprimé%2.)")
            .arg(nom, e, pronom, Le, le);
    case ConflitPartagé::Genre::SuppriméIciChangéAilleurs:
        return QStringLiteral("%1 a été modifié%2 par un autre programme pendant qu'%3 était supprimé%2 ici.\n\n"
                              "%4 supprimer quand même ? (Non %5 garde, avec les changements de l'autre programme.)")
            .arg(nom, e, pronom, Le, le);
    }
    return {};
}

RéponseConflit QuestionConflitParMessages(Messages& messages, MotsConflit mots)
{
    // mots is moved into the function, but messages is held by reference and must outlive it.
    return [&messages, mots = std::move(mots)](const ConflitPartagé& c) {
        // Un renommage se dit seulement : rien à choisir.
        if (c.genre == ConflitPartagé::Genre::RenomméAilleurs) {
            messages.information(TexteConflit(c, mots), IcôneMessage::Information, mots.titre);
            return true;
        }
        const BoutonsMessage boutons = c.genre == ConflitPartagé::Genre::SuppriméIciChangéAilleurs
                                           ? BoutonsMessage::OuiNonDéfautNon
                                           : BoutonsMessage::OuiNon;
        return messages.affiche(TexteConflit(c, mots), boutons, IcôneMessage::Question, mots.titre)
               == RéponseMessage::Oui;
    };
}

QString TexteConflitOuRenonce(const ConflitPartagé& c, const MotsConflit& mots)
{
    QString texte = TexteConflit(c, mots);
    if (c.genre == ConflitPartagé::Genre::MêmeChamp) {
        // Both same-field wordings end with « .) »; these two characters are removed so that the
        // Annuler clause joins the same parenthesis. If that ending changes in TexteConflit, this
        // cut must change too.
        texte.chop(QStringLiteral(".)").size());
        texte += QStringLiteral(" ; Annuler n'écrit rien, et ce qui a été tapé ici reste à valider.)");
    }
    return texte;
}

std::function<std::optional<bool>(const ConflitPartagé&)> QuestionConflitOuRenonceParMessages(Messages& messages,
                                                                                                MotsConflit mots)
{
    return [&messages, mots = std::move(mots)](const ConflitPartagé& c) -> std::optional<bool> {
        // The other kinds keep their two-way question, so their result holds a bool, never
        // nullopt.
        if (c.genre != ConflitPartagé::Genre::MêmeChamp)
            return QuestionConflitParMessages(messages, mots)(c);
        switch (messages.affiche(TexteConflitOuRenonce(c, mots), BoutonsMessage::OuiNonAnnulerDéfautAnnuler,
                                 IcôneMessage::Question, mots.titre)) {
        case RéponseMessage::Oui: return true;
        case RéponseMessage::Non: return false;
        // Annuler or any other answer gives no value, which differs from false, the choice of the
        // other program's text.
        default: return std::nullopt;
        }
    };
}
