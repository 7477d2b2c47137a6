-- wrk: "read table" of world table 2, as the program sends it (form post).
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded; charset=UTF-8"
wrk.headers["User-Agent"] = "KavSpecAccess"
wrk.body = "gid=2"
