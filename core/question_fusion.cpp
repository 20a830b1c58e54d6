#include "core/question_fusion.h"

#include <utility>

namespace {

QString Cité(const QString& texte)
{
    return texte.isEmpty() ? QStringLiteral("(rien)") : QStringLiteral("« %1 »").arg(texte);
}

} // namespace

QString TexteConflit(const ConflitPartagé& c, const MotsConflit& mots)
{
    const QString e = mots.féminin ? QStringLiteral("e") : QString();
    const QString pronom = mots.féminin ? QStringLiteral("elle") : QStringLiteral("il");
    const QString le = mots.féminin ? QStringLiteral("la") : QStringLiteral("le");
    const QString Le = mots.féminin ? QStringLiteral("La") : QStringLiteral("Le");
    const QString nom = mots.enregistrement ? mots.enregistrement(c) : QStringLiteral("« %1 »").arg(c.clé);
    switch (c.genre) {
    case ConflitPartagé::Genre::MêmeChamp: {
        const QString champ = mots.champ ? mots.champ(c) : QString();
        const QString quoi = champ.isEmpty() ? QStringLiteral("son texte") : champ;
        // Créé sous le même nom dans les deux programmes, ou changé dans les deux.
        const QString fait = c.créé ? QStringLiteral("créé") : QStringLiteral("modifié");
        return QStringLiteral("%1 a été %7%2 aussi par un autre programme pendant qu'%3 était %7%2 ici : "
                              "%4 vaut %5 pour l'autre programme et %6 ici.\n\n"
                              "Garder %6, ce qui a été tapé ici ? (Non garde %5.)")
            .arg(nom, e, pronom, quoi, Cité(c.ailleurs), Cité(c.ici), fait);
    }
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
    return [&messages, mots = std::move(mots)](const ConflitPartagé& c) {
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
        texte.chop(QStringLiteral(".)").size());
        texte += QStringLiteral(" ; Annuler n'écrit rien, et ce qui a été tapé ici reste à valider.)");
    }
    return texte;
}

std::function<std::optional<bool>(const ConflitPartagé&)> QuestionConflitOuRenonceParMessages(Messages& messages,
                                                                                                MotsConflit mots)
{
    return [&messages, mots = std::move(mots)](const ConflitPartagé& c) -> std::optional<bool> {
        if (c.genre != ConflitPartagé::Genre::MêmeChamp)
            return QuestionConflitParMessages(messages, mots)(c);
        switch (messages.affiche(TexteConflitOuRenonce(c, mots), BoutonsMessage::OuiNonAnnulerDéfautAnnuler,
                                 IcôneMessage::Question, mots.titre)) {
        case RéponseMessage::Oui: return true;
        case RéponseMessage::Non: return false;
        default: return std::nullopt;
        }
    };
}
