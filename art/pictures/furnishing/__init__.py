"""What the living room and the bedroom share: decoration categories, wall paintings, floors and picture frames."""
