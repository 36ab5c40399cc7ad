友人グループ                             FRIENDS.MGP
